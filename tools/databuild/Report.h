#pragma once
// What the data build says it did, and the checks of the texts it measures before and after.
#include "DataBuild.h"

#include <cstdio>
#include <string>
#include <vector>

namespace qjdata {

void PrintReport(const BuildReport& r, std::FILE* to);

// The texts of one common character as the databases hold them, "<br>" split into lines.
struct CommonTexts {
    std::string ch;  // UTF-8
    std::vector<std::string> jijie, xiangjie;
};
// The checks of the texts, shared with the tests of the built folder.
TextDefects MeasureDefects(const std::vector<CommonTexts>& entries, const SourceSet& s);

}  // namespace qjdata
