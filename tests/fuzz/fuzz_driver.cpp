// Plain driver for the readers' fuzz targets: replays every file of the seed corpus, then a
// fixed number of deterministic mutations of them (bit flips, cuts, repeats, random bytes).
// Usage: target CORPUS_DIR [MUTATIONS]
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A folder that cannot be opened gives an empty list, the same as an empty one; main ends with
// status 2 for both.
std::vector<std::string> ReadCorpus(const std::string& dir) {
  std::vector<std::string> seeds;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(dir + "/" + e->d_name, std::ios::binary);
      seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    closedir(d);
  }
  return seeds;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Takes the seed by value, so the corpus entry stays intact for later mutations. One to four edits
// are stacked on the copy.
std::string Mutate(std::string s, std::mt19937& rng) {
  std::uniform_int_distribution<int> op(0, 5);
  // Gives an index from 0 to n - 1, or 0 when n is 0. Callers pass size() + 1 where the end of the
  // string is also a valid position.
  auto pos = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  int rounds = 1 + static_cast<int>(rng() % 4);
  for (int r = 0; r < rounds; ++r) {
    switch (op(rng)) {
      case 0:
        if (!s.empty()) s[pos(s.size())] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1:
        s.resize(pos(s.size() + 1));
        break;
      case 2:
        if (!s.empty()) s.insert(pos(s.size()), std::string(1 + rng() % 600, s[pos(s.size())]));
        break;
      case 3:
        s.insert(pos(s.size() + 1), 1, static_cast<char>(rng() % 256));
        break;
      case 4:
        // The length may run past the end; erase then stops at the last byte.
        if (!s.empty()) s.erase(pos(s.size()), 1 + rng() % 16);
        break;
      default: {
        const char* tokens[] = {"\n", "\r\n", "=", ",", "/", ";", "@STARTOFPOINTS\r\n", "-99999", "\x81", "\0"};
        std::string t = tokens[rng() % 10];
        // The "\0" token becomes an empty std::string, as construction from a C string stops at
        // the terminator, so the zero byte is added here.
        if (t.empty()) t.push_back('\0');
        s.insert(pos(s.size() + 1), t);
      }
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS]\n", argv[0]);
    return 2;
  }
  std::vector<std::string> seeds = ReadCorpus(argv[1]);
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds in %s\n", argv[1]);
    return 2;
  }
  long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 3000;
  // The fixed seed makes a run repeatable for the same seed order and mutation count.
  std::mt19937 rng(12345);
  for (const auto& s : seeds) Run(s);
  Run(std::string());
  // Cycles through the seeds: with 3 of them, i = 4 mutates seed 1. The modulo relies on the
  // empty-corpus exit above.
  for (long i = 0; i < mutations; ++i) Run(Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], rng));
  std::printf("%zu seeds, %ld mutations: no failure\n", seeds.size(), mutations);
  return 0;
}
