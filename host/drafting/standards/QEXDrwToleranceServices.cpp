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

using Row = std::array<int, kSizeRanges.size()>;

// The correction Delta of holes K, M, N (grades up to 8) and P (up to 7), in micrometres: the grade's
// IT less the next finer one's, 0 up to 3 mm. One row a grade from 5 to 8.
constexpr int kLastCorrectedGrade = 8;
constexpr std::array<Row, 4> kDeltas = {{
    {0, 1, 2, 3, 3, 4, 5, 5, 6, 6, 7, 7, 7},
    {0, 3, 3, 3, 4, 5, 6, 7, 7, 9, 9, 11, 13},
    {0, 4, 6, 7, 8, 9, 11, 13, 15, 17, 20, 21, 23},
    {0, 6, 7, 9, 12, 14, 16, 19, 23, 26, 29, 32, 34},
}};

// The fundamental deviations of shafts, in micrometres: the upper deviation of e, f, g, the lower one
// of k (grades 4 to 7), m, n and p.
constexpr Row kShaftE = {-14, -20, -25, -32, -40, -50, -60, -72, -85, -100, -110, -125, -135};
constexpr Row kShaftF = {-6, -10, -13, -16, -20, -25, -30, -36, -43, -50, -56, -62, -68};
constexpr Row kShaftG = {-2, -4, -5, -6, -7, -9, -10, -12, -14, -15, -17, -18, -20};
constexpr Row kShaftK = {0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5};
constexpr Row kShaftM = {2, 4, 6, 7, 8, 9, 11, 13, 15, 17, 20, 21, 23};
constexpr Row kShaftN = {4, 8, 10, 12, 15, 17, 20, 23, 27, 31, 34, 37, 40};
constexpr Row kShaftP = {6, 12, 15, 18, 22, 26, 32, 37, 43, 50, 56, 62, 68};
constexpr Row kZero = {};
// The lower deviations of r and s change within the ranges above 50 mm: they have ranges of their own.
constexpr std::array<double, 22> kFineSizeRanges = {3,   6,   10,  18,  30,  50,  65,  80,  100, 120, 140,
                                                    160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};
using FineRow = std::array<int, kFineSizeRanges.size()>;
constexpr FineRow kShaftR = {10, 15, 19, 23, 28, 34, 41, 43,  51,  54,  63,
                             65, 68, 77, 80, 84, 94, 98, 108, 114, 126, 132};
constexpr FineRow kShaftS = {14,  19,  23,  28,  35,  43,  53,  59,  71,  79,  92,
                             100, 108, 122, 130, 140, 158, 170, 190, 208, 232, 252};

// Which limit a class's fundamental deviation is, or a zone centred on the nominal size.
enum class Deviation { Upper, Lower, Centred };

// A tolerance class by its letters, for the grades the tables define it for. A hole's deviation
// mirrors its shaft's: ES = -ei + Delta for K, M, N and P up to their corrected grade, EI = -es above.
struct ToleranceClass {
  std::string_view Letters;
  Deviation Kind;
  int FirstGrade;
  int LastGrade;
  const Row* Deviations;  // null for r and s, read in their own ranges
  const FineRow* FineDeviations;
  bool Mirrored;           // a hole's, from the shaft's row
  int CorrectedUpToGrade;  // 0: no Delta
};

constexpr int kLastGrade = kFirstGrade + static_cast<int>(kGrades.size()) - 1;
constexpr ToleranceClass kClasses[] = {
    {"e", Deviation::Upper, kFirstGrade, kLastGrade, &kShaftE, nullptr, false, 0},
    {"f", Deviation::Upper, kFirstGrade, kLastGrade, &kShaftF, nullptr, false, 0},
    {"g", Deviation::Upper, kFirstGrade, kLastGrade, &kShaftG, nullptr, false, 0},
    {"h", Deviation::Upper, kFirstGrade, kLastGrade, &kZero, nullptr, false, 0},
    {"js", Deviation::Centred, kFirstGrade, kLastGrade, &kZero, nullptr, false, 0},
    // k of grades 4 to 7 has its row; above, its deviation is 0.
    {"k", Deviation::Lower, kFirstGrade, 7, &kShaftK, nullptr, false, 0},
    {"k", Deviation::Lower, 8, kLastGrade, &kZero, nullptr, false, 0},
    {"m", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftM, nullptr, false, 0},
    {"n", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftN, nullptr, false, 0},
    {"p", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftP, nullptr, false, 0},
    {"r", Deviation::Lower, kFirstGrade, kLastGrade, nullptr, &kShaftR, false, 0},
    {"s", Deviation::Lower, kFirstGrade, kLastGrade, nullptr, &kShaftS, false, 0},
    {"E", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftE, nullptr, true, 0},
    {"F", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftF, nullptr, true, 0},
    {"G", Deviation::Lower, kFirstGrade, kLastGrade, &kShaftG, nullptr, true, 0},
    {"H", Deviation::Lower, kFirstGrade, kLastGrade, &kZero, nullptr, true, 0},
    {"JS", Deviation::Centred, kFirstGrade, kLastGrade, &kZero, nullptr, true, 0},
    // K, M and N only up to grade 8, where they take Delta (K from k's row of grades 4 to 7).
    {"K", Deviation::Upper, kFirstGrade, kLastCorrectedGrade, &kShaftK, nullptr, true, kLastCorrectedGrade},
    {"M", Deviation::Upper, kFirstGrade, kLastCorrectedGrade, &kShaftM, nullptr, true, kLastCorrectedGrade},
    {"N", Deviation::Upper, kFirstGrade, kLastCorrectedGrade, &kShaftN, nullptr, true, kLastCorrectedGrade},
    {"P", Deviation::Upper, kFirstGrade, kLastGrade, &kShaftP, nullptr, true, 7},
};

// M6 from 250 to 315 mm is the standard's exception to its rule: -9 instead of -11.
constexpr int kM6Exception = -9;
constexpr std::size_t kRange250To315 = 10;

// Centred zones of grades 7 and up whose IT is odd: the standard lets it be rounded down to an even
// value, so that tables differ. They are not answered.
constexpr int kFirstRoundedGrade = 7;

double Millimetres(double iMicrometres) {
  return iMicrometres / 1000.0;
}

// The range of sizes that holds the nominal size, among upper bounds; each range excludes the bound
// before it and includes its own.
template <std::size_t Count>
std::size_t RangeOf(double iNominal, const std::array<double, Count>& iBounds) {
  return static_cast<std::size_t>(std::lower_bound(iBounds.begin(), iBounds.end(), iNominal) -
                                  iBounds.begin());
}

// The class's limits at the size, in micrometres: (upper, lower). False where the tables do not say.
bool Limits(const ToleranceClass& iClass, int iGrade, double iNominal, double& oUpper, double& oLower) {
  const std::size_t range = RangeOf(iNominal, kSizeRanges);
  const int width = kGrades[static_cast<std::size_t>(iGrade - kFirstGrade)][range];
  if (iClass.Kind == Deviation::Centred) {
    if (iGrade >= kFirstRoundedGrade && width % 2 != 0) return false;
    oUpper = width / 2.0;
    oLower = -width / 2.0;
    return true;
  }
  int fundamental = iClass.Deviations ? (*iClass.Deviations)[range]
                                      : (*iClass.FineDeviations)[RangeOf(iNominal, kFineSizeRanges)];
  if (iClass.Mirrored) {
    fundamental = -fundamental;
    if (iGrade <= iClass.CorrectedUpToGrade)
      fundamental += kDeltas[static_cast<std::size_t>(iGrade - kFirstGrade)][range];
    if (iClass.Letters == "M" && iGrade == 6 && range == kRange250To315) fundamental = kM6Exception;
  }
  const bool upper = iClass.Kind == Deviation::Upper;
  oUpper = upper ? fundamental : fundamental + width;
  oLower = upper ? fundamental - width : fundamental;
  return true;
}

const ToleranceClass* FindClass(std::string_view iLetters, int iGrade) {
  for (const ToleranceClass& candidate : kClasses)
    if (candidate.Letters == iLetters && candidate.FirstGrade <= iGrade && iGrade <= candidate.LastGrade)
      return &candidate;
  return nullptr;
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
  const std::size_t digits = tolerance.find_first_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return E_INVALIDARG;
  const std::string_view grade = tolerance.substr(digits);
  if (grade.size() > 2 || grade.front() == '0' ||
      !std::all_of(grade.begin(), grade.end(), [](char iDigit) { return '0' <= iDigit && iDigit <= '9'; }))
    return E_INVALIDARG;
  const int number = grade.size() == 1 ? grade[0] - '0' : (grade[0] - '0') * 10 + grade[1] - '0';
  const ToleranceClass* toleranceClass = FindClass(tolerance.substr(0, digits), number);
  if (!toleranceClass) return E_INVALIDARG;
  if (!(iNominal > 0.0) || iNominal > kSizeRanges.back()) return E_INVALIDARG;
  double upper = 0.0;
  double lower = 0.0;
  if (!Limits(*toleranceClass, number, iNominal, upper, lower)) return E_INVALIDARG;
  oUpper = Millimetres(upper);
  oLower = Millimetres(lower);
  return S_OK;
}
