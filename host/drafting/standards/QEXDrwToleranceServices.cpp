#include "drafting/QEXDrwToleranceServices.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "QEXDraftingStandards.h"

namespace {
// The upper bounds, in millimetres, of the ranges of nominal sizes; a range excludes the bound of
// the range before it and includes its own.
constexpr std::array<double, 13> kSizeRanges = {3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};

// The standard tolerance grades IT5 to IT11, in micrometres, one column a range of sizes.
constexpr int kFirstGrade = 5;
constexpr std::array<std::array<int, kSizeRanges.size()>, 7> kGrades = {{
    {4, 5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27},
    {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40},
    {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63},
    {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97},
    {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155},
    {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250},
    {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400},
}};

double Millimetres(int iMicrometres) {
  return iMicrometres / 1000.0;
}

// The text of a fixed field: at most its size, up to a terminating zero.
std::string_view Field(const char* iText, std::size_t iSize) {
  return {iText, static_cast<std::size_t>(std::find(iText, iText + iSize, '\0') - iText)};
}

std::string_view Trimmed(std::string_view iText) {
  const auto first = iText.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return iText.substr(first, iText.find_last_not_of(' ') - first + 1);
}
}  // namespace

HRESULT QEXDrwToleranceServices::ConvertTolerance(double iNominal, const char* iTolerance,
                                                  const char* iStandard, double& oUpper, double& oLower) {
  if (!iTolerance || !iStandard) return E_INVALIDARG;
  if (!QEXFindStandard(Trimmed(Field(iStandard, 4)))) return E_INVALIDARG;
  const std::string_view tolerance = Trimmed(Field(iTolerance, 5));
  if (tolerance.size() < 2 || (tolerance.front() != 'H' && tolerance.front() != 'h')) return E_INVALIDARG;
  const std::string_view grade = tolerance.substr(1);
  if (grade.size() > 2 ||
      !std::all_of(grade.begin(), grade.end(), [](char iDigit) { return '0' <= iDigit && iDigit <= '9'; }))
    return E_INVALIDARG;
  const int number = grade.size() == 1 ? grade[0] - '0' : (grade[0] - '0') * 10 + grade[1] - '0';
  const int row = number - kFirstGrade;
  if (grade.front() == '0' || row < 0 || row >= static_cast<int>(kGrades.size())) return E_INVALIDARG;
  if (!(iNominal > 0.0) || iNominal > kSizeRanges.back()) return E_INVALIDARG;
  const auto range = std::lower_bound(kSizeRanges.begin(), kSizeRanges.end(), iNominal) - kSizeRanges.begin();
  const double width = Millimetres(kGrades[static_cast<std::size_t>(row)][static_cast<std::size_t>(range)]);
  // A hole basis lies above the nominal size, a shaft basis below it.
  const bool hole = tolerance.front() == 'H';
  oUpper = hole ? width : 0.0;
  oLower = hole ? 0.0 : -width;
  return S_OK;
}
