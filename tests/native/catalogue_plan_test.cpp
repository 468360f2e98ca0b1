/*
 * Tests PlanCatalogueFiles, which reads a list of local|remote lines into download entries. A bad
 * or blank line, a parent or drive path, a clash with a staging name, or more than
 * kMaxCatalogueFiles lines makes it return false with nothing planned. A repeated local name keeps
 * a single entry.
 */
#include "core/catalogue_plan.h"

#include <gtest/gtest.h>

namespace quornix {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;  // local, remote

TEST(CataloguePlan, EachFileOnceOrNothing) {
  struct Case {
    std::string list;
    bool accepted;
    Files files;
  } cases[] = {
      {"datas\\a.txt|main/a.txt\ndatas\\b.html|main/b.html\n", true,
       {{"datas\\a.txt", "main/a.txt"}, {"datas\\b.html", "main/b.html"}}},
      // Listed twice: one file, from the later line, in the place of the first.
      {"x|r1\ny|r2\nx|r3\n", true, {{"x", "r3"}, {"y", "r2"}}},
      {"", true, {}},
      {"a|r\n..\\evil|r\n", false, {}},
      {"a|r\nC:\\evil|r\n", false, {}},
      {"a|r\nno separator\n", false, {}},
      {"a|r\n\n", false, {}},  // a blank line names nothing and fails
      {"datas\\s.html|r\ndatas\\s.html.download|r\n", false, {}},  // another entry's staging name
      {"datas\\dow.txt.dow|r\n", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<DownloadEntry> planned;
    // Each case starts from an empty plan, so the expected empty file list on refusal shows that
    // no entries are left behind.
    EXPECT_EQ(PlanCatalogueFiles(c.list, planned), c.accepted) << c.list;
    Files got;
    for (const DownloadEntry& e : planned) got.emplace_back(e.localPath, e.remotePath);
    EXPECT_EQ(got, c.files) << c.list;
  }
}

TEST(CataloguePlan, ListsOfTooManyFilesAreRefused) {
  struct Case {
    size_t lines;
    bool accepted;
  } cases[] = {{kMaxCatalogueFiles, true}, {kMaxCatalogueFiles + 1, false}};
  for (const Case& c : cases) {
    std::string list;
    // The names f0, f1, ... all differ, so no merging of repeats brings the count under the limit.
    for (size_t i = 0; i < c.lines; ++i) list += "f" + std::to_string(i) + "|r\n";
    std::vector<DownloadEntry> planned;
    EXPECT_EQ(PlanCatalogueFiles(list, planned), c.accepted) << c.lines;
    EXPECT_EQ(planned.size(), c.accepted ? c.lines : 0u) << c.lines;
  }
}

}  // namespace
}  // namespace quornix
