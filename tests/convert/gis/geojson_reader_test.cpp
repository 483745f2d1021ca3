/*
 * Checks ReadGeoJson, a reader for plain GeoJSON collections, against the library that
 * ReadSourceMap otherwise uses. The main test writes one text under two names, so that
 * ReadSourceMap takes both routes, and compares the resulting maps or failure messages. Each case
 * also states whether ReadGeoJson must take the text itself or refuse it, since a refusal leaves
 * the work to the library. Small builders assemble the JSON text, and maps are compared with each
 * other through ExpectSameMap. The remaining tests cover integer feature ids, reading in small
 * chunks and the shipped prefecture map.
 */
#include "convert/gis/geojson_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "convert/gis/source_map.h"
#include "tests/support/temp_folder.h"

using namespace convert::gis;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a fresh fixture for each TEST_F, so every test has a TempFolder object of its
// own.
class GeoJsonReaderTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return temp_.Write(name, text); }
  testing_support::TempFolder temp_{"geojson_reader_test"};
  // Must stay below temp_: members are initialised in the order they are declared, and this one is
  // bound through temp_.
  const fs::path& dir_ = temp_.Path();
};

// Both arguments are raw JSON pasted in unchecked, so a case can pass "null" for either one or a
// geometry that is wrong on purpose.
std::string Feature(const std::string& properties, const std::string& geometry) {
  return R"({"type":"Feature","properties":)" + properties + R"(,"geometry":)" + geometry + "}";
}
// The extra members land between "type" and "features", so a non-empty string has to end with its
// own comma, as in "name":"県境", before the list starts.
std::string Collection(const std::vector<std::string>& features, const std::string& members = "") {
  std::string text = R"({"type":"FeatureCollection",)" + members + R"("features":[)";
  // The separator comes before each feature but the first, so an empty list gives "features":[]
  // and no stray comma.
  for (std::size_t i = 0; i < features.size(); ++i) text += (i ? ",\n" : "\n") + features[i];
  return text + "]}";
}
// A closed ring: the fifth point repeats the first.
const std::string kSquare = R"({"type":"Polygon","coordinates":[[[139,35],[139.5,35],[139.5,35.5],[139,35.5],[139,35]]]})";
// The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1), which makes this an invalid outline for
// the cases that need one.
const std::string kCrossed = R"({"type":"Polygon","coordinates":[[[0,0],[2,2],[2,0],[0,2],[0,0]]]})";

// Compares everything exactly, warnings and counts included, with no tolerance on coordinates:
// both readers must turn the same digits into the same double. The ASSERT lines leave just this
// helper, not the test that called it, so a caller's loop goes on after a mismatch.
void ExpectSameMap(const SourceMap& a, const SourceMap& b) {
  EXPECT_EQ(a.layerName, b.layerName);
  EXPECT_EQ(a.srsWkt, b.srsWkt);
  EXPECT_EQ(a.geographic, b.geographic);
  EXPECT_EQ(a.warnings, b.warnings);
  EXPECT_EQ(a.unassigned, b.unassigned);
  EXPECT_EQ(a.filtered, b.filtered);
  // Fatal, because the loop below indexes both lists by the size of the first; the part and hole
  // counts further down are fatal for the same reason.
  ASSERT_EQ(a.areas.size(), b.areas.size());
  for (std::size_t i = 0; i < a.areas.size(); ++i) {
    SCOPED_TRACE(i);
    const SourceArea &x = a.areas[i], &y = b.areas[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.code, y.code);
    ASSERT_EQ(x.parts.size(), y.parts.size());
    for (std::size_t p = 0; p < x.parts.size(); ++p) {
      // Rings must agree in starting point and direction too, so the same shape begun at another
      // vertex counts as different.
      auto same = [](const Ring& r, const Ring& s) {
        // The sizes are compared first because this form of std::equal takes no end for the second
        // ring and would read past a shorter one.
        return r.size() == s.size() &&
               std::equal(r.begin(), r.end(), s.begin(), [](Pt u, Pt v) { return u.x == v.x && u.y == v.y; });
      };
      EXPECT_TRUE(same(x.parts[p].outer, y.parts[p].outer)) << "part " << p;
      ASSERT_EQ(x.parts[p].holes.size(), y.parts[p].holes.size());
      for (std::size_t h = 0; h < x.parts[p].holes.size(); ++h) EXPECT_TRUE(same(x.parts[p].holes[h], y.parts[p].holes[h]));
    }
  }
}

// One text and what is expected of it. Cases that leave out options are read with the default
// SourceOptions.
struct Case {
  const char* what;
  std::string text;
  bool byOwnReader;  // else the library reads it
  SourceOptions options = {};
};

// Called without arguments it asks for the fields "code" and "name"; an empty field argument asks
// for a name alone, as in WithCode("", "id").
SourceOptions WithCode(const char* field = "code", const char* name = "name") {
  SourceOptions o;
  o.codeField = field;
  o.nameField = name;
  return o;
}

// The plus sign in the name field asks for two properties joined, county then municipality, so 札幌市
// and 中央区 together name a ward. The filters are taken by value and moved, so callers can write
// them inline.
SourceOptions Municipal(std::vector<WhereFilter> where, bool mergeWards) {
  SourceOptions o = WithCode("N03_007", "N03_003+N03_004");
  o.where = std::move(where);
  o.mergeWards = mergeWards;
  return o;
}

// Builds the properties of one municipal feature. An empty argument becomes JSON null rather than
// "", so land of no municipality gets "N03_007":null. Values are quoted but not escaped, so they
// must hold no quotes or backslashes.
std::string N03(const char* prefecture, const char* county, const char* name, const char* code) {
  auto text = [](const char* v) { return *v ? "\"" + std::string(v) + "\"" : std::string("null"); };
  return "{\"N03_001\":" + text(prefecture) + ",\"N03_003\":" + text(county) + ",\"N03_004\":" + text(name) +
         ",\"N03_007\":" + text(code) + "}";
}

}  // namespace

// Each file is read both ways: through ReadSourceMap under its GeoJSON name, and by the library
// alone under a name this reader is never tried on. Both give the same map or the same failure.
TEST_F(GeoJsonReaderTest, GivesWhatTheLibraryGives) {
  // Three polygons with different irregularities: the first has a closed square, a triangular hole
  // and a hole of just two points; the second is a ring of three points left unclosed; the third
  // has an outer ring that repeats (40,0) and so encloses nothing, yet carries a hole.
  const std::string multi =
      R"({"type":"MultiPolygon","coordinates":[[[[0,0],[10,0],[10,10],[0,10],[0,0]],[[2,2],[4,2],[4,4],[2,2]],[[5,5],[6,6]]],)"
      R"([[[20,0],[30,0],[30,10]]],[[[40,0],[40,0],[41,0]],[[40.2,0.1],[40.5,0.1],[40.4,0.2]]]]})";
  // The flag after the text is a promise about ReadGeoJson alone. With true it must read the text
  // itself; with false it must decline, and the result of ReadSourceMap must still equal the
  // library's. Several false cases are valid GeoJSON, such as a crs member, a third coordinate or
  // a real number as code, so a change that lets the reader accept more has to move the flag and
  // then match the library's map. The last few are texts such as one cut after 90 bytes.
  const Case cases[] = {
      {"codes as numbers and strings, merged, some missing",
       Collection({Feature(R"({"code":10,"name":"十"})", kSquare), Feature(R"({"code":"2","name":"二"})", kSquare),
                   Feature(R"({"name":"無"})", kSquare), Feature(R"({"code":10,"name":"十の二"})", kCrossed),
                   Feature(R"({"code":-3,"name":"負"})", kSquare), Feature(R"({"code":null,"name":"空"})", kSquare)}),
       true, WithCode()},
      {"codes all integers, past 32 bits, negative zero; names as integers and empty",
       Collection({Feature(R"({"code":12345678901,"name":5})", kSquare), Feature(R"({"code":-0,"name":""})", kSquare),
                   Feature(R"({"code":7,"name":-12})", kSquare)}),
       true, WithCode()},
      {"codes as text sort as text", Collection({Feature(R"({"code":"b1","name":"B"})", kSquare), Feature(R"({"code":"a2","name":"A"})", kSquare)}),
       true, WithCode()},
      {"null and missing names, null properties",
       Collection({Feature(R"({"name":null})", kSquare), Feature("{}", kSquare), Feature("null", kSquare),
                   R"({"type":"Feature","geometry":)" + kSquare + "}", Feature(R"({"name":"A"})", kSquare)}),
       true},
      {"escapes and non-ASCII names",
       Collection({Feature(R"({"name":"\u6771\u4eac\ud83d\ude00 a\"b\\c\/d\te\u00e9"})", kSquare),
                   Feature(R"({"name":"大阪府"})", kSquare)}),
       true},
      {"holes, short rings, unclosed and repeated points",
       Collection({Feature(R"({"name":"M"})", multi),
                   Feature(R"({"name":"U"})", R"({"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1]],[[0.1,0.1],[0.2,0.1]]]})"),
                   Feature(R"({"name":"R"})", R"({"type":"Polygon","coordinates":[[[0,0],[0,0],[1,0],[1,1],[0,0],[0,0]]]})"),
                   Feature(R"({"name":"P"})", R"({"type":"Polygon","coordinates":[[[5,5]]]})")}),
       true},
      {"crossed outlines among valid ones, in order",
       Collection({Feature(R"({"name":"X1"})", kCrossed), Feature(R"({"name":"S1"})", kSquare),
                   Feature(R"({"name":"X2"})", R"({"type":"MultiPolygon","coordinates":[[[[0,0],[2,2],[2,0],[0,2],[0,0]]]]})"),
                   Feature(R"({"name":"O"})", R"({"type":"MultiPolygon","coordinates":[[[[0,0],[2,0],[2,2],[0,2],[0,0]]],[[[1,1],[3,1],[3,3],[1,3],[1,1]]]]})"),
                   Feature(R"({"name":"X3"})", R"({"type":"Polygon","coordinates":[[[0,0],[2,2],[2,0],[0,2]]]})"),
                   Feature(R"({"name":"S2"})", kSquare)}),
       true},
      {"empty and missing geometry",
       Collection({Feature(R"({"name":"E1"})", R"({"type":"Polygon","coordinates":[]})"),
                   Feature(R"({"name":"E2"})", R"({"type":"MultiPolygon","coordinates":[]})"),
                   Feature(R"({"name":"N"})", "null"), R"({"type":"Feature","properties":{"name":"M"}})",
                   Feature(R"({"name":"S"})", kSquare)}),
       true},
      {"the layer's name from the collection",
       Collection({Feature(R"({"name":"A"})", kSquare)}, R"("name":"県境","bbox":[0,0,1,1],)"), true},
      {"the layer's name after the features",
       R"({"type":"FeatureCollection","features":[)" + Feature(R"({"name":"A"})", kSquare) + R"(],"name":"後"})", true},
      {"numbers in every form, ids and boxes, white space",
       " {\"type\" : \"FeatureCollection\" ,\n\"features\" : [ {\"id\":7,\"bbox\":[1,2,3,4],\"type\":\"Feature\",\r\n"
       "\"geometry\":{\"type\":\"Polygon\",\"bbox\":[0,0,1,1],\"coordinates\":[[[-0,0.1],[1.5e2,-0.0],[1E-3,12345678901234567],"
       "[0.30000000000000004,2.2250738585072014e-308]]]},\"properties\":{\"name\":\"n\",\"other\":{\"a\":[true,false,null]}}} ] } \n",
       true},
      {"a property called id as code",
       Collection({Feature(R"({"id":"13102","name":"B"})", kSquare), Feature(R"({"id":13101,"name":"A"})", kSquare),
                   Feature(R"({"name":"C"})", kSquare)}),
       true, WithCode("id")},
      {"a property called id as name", Collection({Feature(R"({"id":"A"})", kSquare), Feature(R"({"id":"B"})", kSquare)}), true,
       WithCode("", "id")},
      {"the features' own ids as text codes, one missing",
       Collection({R"({"type":"Feature","id":"13102","properties":{"name":"B"},"geometry":)" + kSquare + "}",
                   R"({"type":"Feature","properties":{"name":"C"},"geometry":)" + kSquare + R"(,"id":"13101"})",
                   Feature(R"({"name":"D"})", kSquare)}),
       true, WithCode("ID")},
      {"an id property beside the features' own ids",
       Collection({R"({"type":"Feature","id":7,"properties":{"id":"13101","name":"A"},"geometry":)" + kSquare + "}"}), false,
       WithCode("id")},
      {"own ids of text and of numbers",
       Collection({R"({"type":"Feature","id":"a","properties":{"name":"A"},"geometry":)" + kSquare + "}",
                   R"({"type":"Feature","id":5,"properties":{"name":"B"},"geometry":)" + kSquare + "}"}),
       false, WithCode("id")},
      {"fields asked in another letter case", Collection({Feature(R"({"Name":"A","CODE":1})", kSquare)}), true,
       WithCode("code", "NAME")},

      {"municipal fields: names joined, a prefecture kept, wards merged, land of no municipality",
       Collection({Feature(N03("北海道", "札幌市", "中央区", "01101"), kSquare),
                   Feature(N03("北海道", "札幌市", "北区", "01102"), kSquare),
                   Feature(N03("北海道", "虻田郡", "洞爺湖町", "01584"), kSquare),
                   Feature(N03("北海道", "", "所属未定地", ""), kSquare),
                   Feature(N03("福島県", "", "伊達市", "07213"), kSquare)}),
       true, Municipal({{"N03_001", {"北海道"}}}, true)},
      {"municipal fields: properties after the outline, two values kept",
       Collection({R"({"type":"Feature","geometry":)" + kSquare + R"(,"properties":)" + N03("北海道", "", "伊達市", "01233") + "}",
                   Feature(N03("福島県", "", "伊達市", "07213"), kCrossed), Feature(N03("長野県", "上水内郡", "信濃町", "20583"), kSquare)}),
       true, Municipal({{"N03_001", {"福島県", "北海道"}}}, false)},
      {"a where field no feature has", Collection({Feature(N03("北海道", "", "伊達市", "01233"), kSquare)}), false,
       Municipal({{"N03_999", {"1"}}}, false)},

      {"a coordinate system", Collection({Feature(R"({"name":"A"})", kSquare)},
                                         R"("crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::6668"}},)"),
       false},
      {"a real code", Collection({Feature(R"({"name":"A","code":1.5})", kSquare), Feature(R"({"name":"B","code":2})", kSquare)}),
       false, WithCode()},
      {"a boolean name", Collection({Feature(R"({"name":true})", kSquare)}), false},
      {"an array name", Collection({Feature(R"({"name":["A"]})", kSquare)}), false},
      {"an object name", Collection({Feature(R"({"name":{"ja":"A"}})", kSquare)}), false},
      {"a date as name", Collection({Feature(R"({"name":"2020-04-01"})", kSquare)}), false},
      {"a duplicate key", Collection({Feature(R"({"name":"A","name":"B"})", kSquare)}), false},
      {"names differing in case", Collection({Feature(R"({"name":"A"})", kSquare), Feature(R"({"NAME":"B"})", kSquare)}), false},
      {"a byte order mark", "\xEF\xBB\xBF" + Collection({Feature(R"({"name":"A"})", kSquare)}), false},
      {"a single feature", Feature(R"({"name":"A"})", kSquare), false},
      {"another kind of geometry",
       Collection({Feature(R"({"name":"A"})", R"({"type":"LineString","coordinates":[[0,0],[1,1]]})")}), false},
      {"a position of one coordinate",
       Collection({Feature(R"({"name":"A"})", R"({"type":"Polygon","coordinates":[[[0,0],[1],[1,1],[0,0]]]})")}), false},
      {"a position of three coordinates",
       Collection({Feature(R"({"name":"A"})", R"({"type":"Polygon","coordinates":[[[0,0,1],[1,0,1],[1,1,1],[0,0,1]]]})")}), false},
      {"an empty ring", Collection({Feature(R"({"name":"A"})", R"({"type":"Polygon","coordinates":[[]]})")}), false},
      {"a number out of range",
       Collection({Feature(R"({"name":"A"})", R"({"type":"Polygon","coordinates":[[[0,0],[1e999,0],[1,1],[0,0]]]})")}), false},
      {"a code past 64 bits", Collection({Feature(R"({"name":"A","code":123456789012345678901})", kSquare)}), false, WithCode()},
      {"a missing name field", Collection({Feature(R"({"nom":"A"})", kSquare)}), false},
      {"a missing code field", Collection({Feature(R"({"name":"A"})", kSquare)}), false, WithCode("pref")},
      {"no features", Collection({}), false},
      {"malformed text", Collection({Feature(R"({"name":"A"})", kSquare)}).substr(0, 90), false},
      {"text after the collection", Collection({Feature(R"({"name":"A"})", kSquare)}) + "]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Same text, same folder: the name is the sole difference, so any difference in the outcome
    // comes from the route taken.
    const std::string own = Write("areas.geojson", c.text);
    const std::string other = Write("areas.txt", c.text);
    SourceMap direct;
    // Called directly because ReadSourceMap hides which route it took; without this line a reader
    // that declined everything would still pass.
    EXPECT_EQ(ReadGeoJson(own, c.options, &direct), c.byOwnReader);
    SourceMap a, b;
    const convert::Outcome ra = ReadSourceMap(own, c.options, &a);
    const convert::Outcome rb = ReadSourceMap(other, c.options, &b);
    // Fatal, since the lines below read both results as two failures or two maps. Failing is a
    // valid outcome here as long as both fail.
    ASSERT_EQ(ra.ok, rb.ok) << ra.message << " / " << rb.message;
    if (!ra.ok) {
      std::string message = rb.message;
      // The messages may quote the path they were given, so the library's path is changed to the
      // first one before comparing. The search restarts from the beginning each time and ends
      // because the .geojson path does not contain the .txt path.
      for (std::size_t at; (at = message.find(other)) != std::string::npos;) message.replace(at, other.size(), own);
      EXPECT_EQ(ra.message, message);
      // A failed read has no map to compare.
      continue;
    }
    ExpectSameMap(a, b);
    // The direct map is meaningful just where the reader accepted the text; after a refusal its
    // contents are left unchecked.
    if (c.byOwnReader) ExpectSameMap(direct, b);
  }
}

// Integer ids of the features are no field of the library's; read here they are the codes.
TEST_F(GeoJsonReaderTest, TakesTheFeaturesIntegerIdsAsCodes) {
  // No feature has an "id" property, so the codes can come just from the features' own ids. The
  // ids are out of order and 13102 occurs twice, to show both sorting and merging.
  const std::string text =
      Collection({R"({"type":"Feature","id":13102,"properties":{"name":"B"},"geometry":)" + kSquare + "}",
                  R"({"type":"Feature","id":13101,"properties":{"name":"A"},"geometry":)" + kSquare + "}",
                  R"({"type":"Feature","id":13102,"properties":{"name":"B"},"geometry":)" + kSquare + "}"});
  SourceMap map;
  ASSERT_TRUE(ReadGeoJson(Write("areas.geojson", text), WithCode("id"), &map));
  // Three features give two areas: 13101 moves to the front although it was second in the file,
  // and the two features of 13102 become one area with two parts.
  ASSERT_EQ(map.areas.size(), 2u);
  EXPECT_EQ(map.areas[0].code, "13101");
  EXPECT_EQ(map.areas[0].name, "A");
  EXPECT_EQ(map.areas[1].code, "13102");
  EXPECT_EQ(map.areas[1].parts.size(), 2u);
}

// The text is chosen for tokens that go wrong when cut: escapes, a surrogate pair, multi-byte
// characters, and numbers with a sign, a fraction and an exponent.
TEST_F(GeoJsonReaderTest, ReadsTheSameAcrossEveryChunkBoundary) {
  const std::string path = Write(
      "areas.geojson",
      Collection({Feature(R"({"name":"\u6771\ud83d\ude00\"x\\","code":12345})",
                          R"({"type":"Polygon","coordinates":[[[139.123456789,35.5e-1],[-139.5,35],[139.5,35.5],[139,35.5]]]})"),
                  Feature(R"({"name":"大阪","code":"27"})", kCrossed)}));
  // Read with the default chunk size, as the reference for the small ones.
  SourceMap whole;
  ASSERT_TRUE(ReadGeoJson(path, WithCode(), &whole));
  // A chunk of 1 cuts inside every token longer than a byte; the other sizes shift where the cuts
  // fall.
  for (std::size_t chunk : {1, 2, 3, 5, 7, 64}) {
    SCOPED_TRACE(chunk);
    SourceMap map;
    ASSERT_TRUE(ReadGeoJson(path, WithCode(), &map, chunk));
    ExpectSameMap(map, whole);
  }
  EXPECT_EQ(whole.areas[1].name, "\xE6\x9D\xB1\xF0\x9F\x98\x80\"x\\");
}

TEST_F(GeoJsonReaderTest, ReadsTheShippedMapItself) {
  // Once with the default options and once with the code field.
  for (const SourceOptions& o : {SourceOptions{}, WithCode()}) {
    SourceMap own, library;
    // SOURCE_DIR is a string literal that the compiler joins to the path after it, so the test
    // does not depend on the working directory.
    ASSERT_TRUE(ReadGeoJson(SOURCE_DIR "/resources/maps/japan-prefectures.geojson", o, &own));
    // The .txt name keeps ReadSourceMap on the library's route, as in the main test.
    const std::string copy = (dir_ / "japan-prefectures.txt").string();
    // The second pass copies to the same path again; without overwrite_existing, copy_file would
    // throw there.
    fs::copy_file(SOURCE_DIR "/resources/maps/japan-prefectures.geojson", copy, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(ReadSourceMap(copy, o, &library).ok);
    ExpectSameMap(own, library);
  }
}
