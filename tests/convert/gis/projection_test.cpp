// The importer's projections: never over the network, the library's reasons in the message.
#include "convert/gis/projection.h"

#include <gtest/gtest.h>
#include <ogr_srs_api.h>

#include <cstdlib>
#include <string>

using convert::gis::Projector;

TEST(Projection, TheNetworkStaysOffWhateverTheEnvironmentSays) {
  ::setenv("PROJ_NETWORK", "ON", 1);
  // The network is switched on both in the environment and through the library's own call, so the
  // checks below pass only if Make turns off both.
  OSRSetPROJEnableNetwork(TRUE);
  Projector p;
  ASSERT_TRUE(Projector::Make("", "EPSG:6677", &p).ok);
  EXPECT_FALSE(OSRGetPROJEnableNetwork());
  EXPECT_STREQ(std::getenv("PROJ_NETWORK"), "OFF");
}

TEST(Projection, RefusalsSayWhyInTheProgramsWords) {
  struct Case {
    const char* target;
    const char* said;
  } cases[] = {
      {"https://example.org/epsg/6677.prj", "投影法に URL は使えません"},
      {"HTTP://example.org/6677", "投影法に URL は使えません"},
      {"ftp://example.org/6677.wkt", "投影法に URL は使えません"},
      {"EPSG:99999", "投影法を読めません: EPSG:99999: "},
      {"+proj=no-such-projection", "投影法を読めません: +proj=no-such-projection: "},
  };
  // The URL cases cover several schemes and an upper-case one, and must be refused with the
  // program's own message.
  for (const Case& c : cases) {
    Projector p;
    const convert::Outcome r = Projector::Make("", c.target, &p);
    EXPECT_FALSE(r.ok) << c.target;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(r.message.rfind(c.said, 0), 0u) << r.message;
    // The library's own reason follows, on one line.
    EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
  }
}
