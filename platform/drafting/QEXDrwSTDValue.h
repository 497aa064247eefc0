#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A value of a drafting standard's table, as its text.
class QEXDrwSTDValue {
 public:
  QEXDrwSTDValue() = default;
  explicit QEXDrwSTDValue(std::string iText) : _text(std::move(iText)) {}

  // The value as a whole decimal number; the preset when it is none (an empty value, "2.5", "x").
  int AsInteger(int iPreset) const {
    int value = 0;
    const char* end = _text.data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, value);
    return error == std::errc() && stop == end && !_text.empty() ? value : iPreset;
  }
  const std::string& AsText() const { return _text; }

 private:
  std::string _text;
};

// A row of a drafting standard's table: its values by column name.
class QEXDrwSTDRow {
 public:
  void Add(std::string iColumn, QEXDrwSTDValue iValue) {
    _values.emplace_back(std::move(iColumn), std::move(iValue));
  }
  // The value of the column; an empty value for a column the row does not have.
  QEXDrwSTDValue GetValue(std::string_view iColumn) const {
    for (const auto& [column, value] : _values)
      if (column == iColumn) return value;
    return {};
  }
  std::size_t Size() const { return _values.size(); }

 private:
  std::vector<std::pair<std::string, QEXDrwSTDValue>> _values;
};
