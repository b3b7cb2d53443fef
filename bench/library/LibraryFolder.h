// A temporary folder holding a problem file of many card problems, removed
// with everything in it at the end: the library the benchmarks show and save.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace library_bench {

class LibraryFolder {
 public:
  explicit LibraryFolder(int count) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::ofstream out(path_ / "Quorix.ini", std::ios::binary);
    for (int i = 0; i < count; ++i) {
      out << "[Problem " << i << "]\r\n"
          << "Description=Deal 5 cards from a 52 card deck.  Success = a hand of kind " << i
          << "\r\nExpression=Combo(4,2)*Combo(48,3)/Combo(52,5)\r\n"
          << "Explanation1=All 52C5 hands of five cards are equally likely.\r\n"
          << "Explanation2=Two of the 4 aces (4C2) and three of the other 48 cards (48C3).\r\n"
          << "Explanation3=Probability = 4C2 * 48C3 / 52C5.\r\n"
          << "Explanation4=\r\n\r\n";
    }
  }
  ~LibraryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  LibraryFolder(const LibraryFolder&) = delete;
  LibraryFolder& operator=(const LibraryFolder&) = delete;

  // The folder with its trailing "/", as the program folder is given.
  std::string Folder() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

}  // namespace library_bench
