#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "runtime/QEXUnicodeString.h"

// What one key holds: values of one kind, one or more of them. int and unsigned settings share the
// integer kind, double and float settings the real kind.
using QEXSettingValues = std::variant<std::vector<long long>, std::vector<double>, std::vector<bool>,
                                      std::vector<QEXUnicodeString>>;

// The value types a setting is read into and written from.
template <class Value>
concept QEXSettingValue =
    std::same_as<Value, int> || std::same_as<Value, unsigned> || std::same_as<Value, double> ||
    std::same_as<Value, float> || std::same_as<Value, bool> || std::same_as<Value, QEXUnicodeString>;

// A named store of the user's settings (defaults of new annotations, display choices). A repository
// holds only what was written to it: a reader presets its own default values and reads the stored
// ones over them. Repository names and keys are matched exactly, as data.
class QEX_HOST_API QEXSettingRepository {
 public:
  // The repository of that name, owned by the host and alive until the end of the run; null when the
  // host offers none of that name. The access mode callers pass is accepted and not checked: every
  // repository may be read and written.
  static QEXSettingRepository* GetRepository(std::string_view iName, int iAccess = 0);

  QEXSettingRepository(const QEXSettingRepository&) = delete;
  QEXSettingRepository& operator=(const QEXSettingRepository&) = delete;

  // Reads a setting over the caller's presets. When the key holds values of the asked kind, the first
  // min(iCount, stored count) entries of oValues are overwritten, the others keep their presets, and the
  // answer is S_OK. Otherwise nothing is written and the answer is E_FAIL: the key is not stored, holds
  // another kind, or holds a value the asked type cannot represent (a negative integer read as
  // unsigned, a real beyond the range of float). E_INVALIDARG for an empty key, a null array or a count
  // below 1.
  template <QEXSettingValue Value>
  HRESULT ReadSetting(std::string_view iKey, Value* oValues, int iCount) const;

  // Stores the iCount values under the key, replacing what it held, kind and count alike. E_INVALIDARG
  // for an empty key, a null array or a count below 1.
  template <QEXSettingValue Value>
  HRESULT WriteSetting(std::string_view iKey, const Value* iValues, int iCount);

  // The same two operations as the system's settings spell them.
  template <QEXSettingValue Value>
  HRESULT ReadAttr(std::string_view iKey, Value* oValues, int iCount) const {
    return ReadSetting(iKey, oValues, iCount);
  }
  template <QEXSettingValue Value>
  HRESULT WriteAttr(std::string_view iKey, const Value* iValues, int iCount) {
    return WriteSetting(iKey, iValues, iCount);
  }

 protected:
  QEXSettingRepository() = default;
  ~QEXSettingRepository() = default;  // the host owns its repositories

  // What the key holds; null when it is not stored.
  virtual const QEXSettingValues* Find(std::string_view iKey) const = 0;
  virtual void Store(std::string_view iKey, QEXSettingValues iValues) = 0;

 private:
  // The stored element type of each value type.
  template <class Value>
  using Stored = std::conditional_t<std::integral<Value> && !std::same_as<Value, bool>, long long,
                                    std::conditional_t<std::floating_point<Value>, double, Value>>;

  template <class Value>
  static bool Represents(const Stored<Value>& iStored) {
    if constexpr (std::same_as<Value, int> || std::same_as<Value, unsigned>) {
      return std::in_range<Value>(iStored);
    } else if constexpr (std::same_as<Value, float>) {
      return !std::isfinite(iStored) || std::abs(iStored) <= std::numeric_limits<float>::max();
    } else {
      return true;
    }
  }
};

template <QEXSettingValue Value>
HRESULT QEXSettingRepository::ReadSetting(std::string_view iKey, Value* oValues, int iCount) const {
  if (iKey.empty() || !oValues || iCount < 1) return E_INVALIDARG;
  const QEXSettingValues* stored = Find(iKey);
  if (!stored) return E_FAIL;
  const auto* values = std::get_if<std::vector<Stored<Value>>>(stored);
  if (!values) return E_FAIL;
  const std::size_t count = std::min(static_cast<std::size_t>(iCount), values->size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!Represents<Value>((*values)[i])) return E_FAIL;
  }
  for (std::size_t i = 0; i < count; ++i) oValues[i] = static_cast<Value>((*values)[i]);
  return S_OK;
}

template <QEXSettingValue Value>
HRESULT QEXSettingRepository::WriteSetting(std::string_view iKey, const Value* iValues, int iCount) {
  if (iKey.empty() || !iValues || iCount < 1) return E_INVALIDARG;
  Store(iKey, std::vector<Stored<Value>>(iValues, iValues + iCount));
  return S_OK;
}

// The system's settings reach the same repositories.
using QEXSysSettingRepository = QEXSettingRepository;
