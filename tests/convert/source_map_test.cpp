/*
 * Runs ReadSourceMap on files that must load and on paths or contents that must be refused or only
 * partly used. Network cases point at a loopback Listener, which is asked afterwards whether a
 * connection arrived, so a read that fails only after connecting is still caught. FIFOs stand in
 * for files that are not regular: opening one to read normally waits for a writer, so a missing
 * check would hang the test.
 */
#include "convert/gis/source_map.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include "tests/support/temp_folder.h"

using namespace convert::gis;
using convert::Outcome;
namespace fs = std::filesystem;

namespace {

class SourceMapTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return temp_.Write(name, text); }
  testing_support::TempFolder temp_{"source_map_test"};
  const fs::path& dir_ = temp_.Path();
};

// A local TCP port that takes connections without answering; Connected() tells whether one came.
class Listener {
 public:
  // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
  // then tells which, and the tests build their URLs from it.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
    ::listen(fd_, 4);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~Listener() { ::close(fd_); }
  int port() const { return port_; }
  // The system completes connections into the listen queue by itself, so one made earlier is still
  // found here. The socket is non-blocking, so an empty queue gives -1 at once instead of waiting.
  // Each call takes one connection off the queue.
  bool Connected() const {
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c >= 0) ::close(c);
    return c >= 0;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace

TEST_F(SourceMapTest, ReadsTheThreeFormatsAlsoByARelativeName) {
  for (const char* name : {"convert/codes.geojson", "convert/areas.gpkg", "convert/sjis_shape/areas.shp"}) {
    SCOPED_TRACE(name);
    SourceMap map;
    const Outcome r = ReadSourceMap(std::string(FIXTURE_DIR) + "/" + name, SourceOptions{}, &map);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(map.areas.empty());
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  const fs::path before = fs::current_path();
  fs::current_path(FIXTURE_DIR "/convert");
  SourceMap map;
  EXPECT_TRUE(ReadSourceMap("codes.geojson", SourceOptions{}, &map).ok);
  fs::current_path(before);
}

TEST_F(SourceMapTest, RefusesWhatWouldReadOtherFilesOrTheNetwork) {
  Listener listener;
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/areas.geojson";
  // A virtual dataset pulls in another local file.
  const std::string vrt = Write("areas.vrt", "<OGRVRTDataSource><OGRVRTLayer name=\"codes\"><SrcDataSource>" FIXTURE_DIR
                                             "/convert/codes.geojson</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>");
  const std::string fifo = (dir_ / "pipe.geojson").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Each message fragment tells which check refused the path, so a failure for some other reason
  // does not pass. The inline JSON and the "GeoJSON:" prefix are expected to be reported as
  // missing files, not interpreted.
  struct Case {
    std::string path;
    const char* inMessage;
  } cases[] = {
      {vrt, "GeoJSON"},
      {"/vsicurl/" + url, "仮想ファイルシステム"},
      {"/VSIZIP/" + vrt, "仮想ファイルシステム"},
      {url, "ネットワーク"},
      {R"({"type":"FeatureCollection","features":[]})", "ありません"},
      {"GeoJSON:" + vrt, "ありません"},
      {FIXTURE_DIR "/convert/sjis_shape", "普通のファイル"},
      {fifo, "普通のファイル"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SourceMap map;
    const Outcome r = ReadSourceMap(c.path, SourceOptions{}, &map);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(c.inMessage), std::string::npos) << r.message;
  }
  // Asked once after the loop, so it covers both the plain URL and the /vsicurl/ form.
  EXPECT_FALSE(listener.Connected());
}

TEST_F(SourceMapTest, RefusesAShapefileWhoseCompanionFileIsNoRegularFile) {
  // Each companion in turn, in both letter cases, is a FIFO that no one writes to.
  for (const char* companion : {"areas.dbf", "areas.shx", "AREAS.PRJ", "areas.cpg"}) {
    SCOPED_TRACE(companion);
    // A folder per companion keeps the FIFO of one round out of the next.
    const fs::path folder = dir_ / companion;
    fs::create_directories(folder);
    for (const char* file : {"areas.shp", "areas.shx", "areas.dbf", "areas.prj"})
      fs::copy_file(fs::path(FIXTURE_DIR "/convert/sjis_shape") / file, folder / file);
    // Does nothing when the name is absent, as with areas.cpg, which is not among the copied
    // files. With AREAS.PRJ on a case-sensitive file system, the regular areas.prj stays beside
    // the FIFO.
    fs::remove(folder / companion);
    ASSERT_EQ(::mkfifo((folder / companion).c_str(), 0600), 0);
    SourceMap map;
    const Outcome r = ReadSourceMap((folder / "areas.shp").string(), SourceOptions{}, &map);
    EXPECT_FALSE(r.ok);
    // The message must name the companion as it is spelled on disk, upper case included.
    EXPECT_NE(r.message.find(companion), std::string::npos) << r.message;
  }
}

TEST_F(SourceMapTest, LeavesOutACoordinateSystemGivenAsALink) {
  Listener listener;
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/x.prj";
  const std::string path = Write(
      "link.geojson", R"({"type":"FeatureCollection","crs":{"type":"link","properties":{"href":")" + url +
                          R"(","type":"proj4"}},"features":[{"type":"Feature","properties":{"name":"A"},)"
                          R"("geometry":{"type":"Polygon","coordinates":[[[139,35],[139.5,35],[139.5,35.5],[139,35]]]}}]})");
  SourceMap map;
  const Outcome r = ReadSourceMap(path, SourceOptions{}, &map);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(map.areas.size(), 1u);
  // Comparing the whole list also proves that the dropped link is the sole warning, while the area
  // itself is kept.
  EXPECT_EQ(map.warnings, std::vector<std::string>{"ネットワーク上の参照は読みません: " + url});
  EXPECT_FALSE(listener.Connected());
}
