#pragma once

#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEX_var.h"

// The typed blocs of one feature, addressed by bloc name: a bloc is selected before each read or
// write of its items, since any other call may change the current one.
class QEXBlocs {
 public:
  explicit QEXBlocs(QEXBaseUnknown* iFeature) : _blocs(iFeature) {}

  // Whether the feature has blocs at all.
  explicit operator bool() const { return !_blocs.IsNull(); }
  QEXIEarlySpec* operator->() const { return _blocs.Get(); }

  // Selects the bloc; false when the feature has no such bloc.
  bool Select(const char* iBloc) const { return _blocs && SUCCEEDED(_blocs->SelectBloc(iBloc)); }
  // The feature that object item i of the current bloc points to; empty for an empty item or a removed
  // feature.
  QEXISpecObject_var ObjectItem(int iIndex) const {
    return QEXISpecObject_var::Adopt(_blocs->GetSpecItem(iIndex));
  }
  // What link entry i of the current bloc holds (a feature or a container).
  QEXBaseUnknown_var LinkItem(int iPosition) const {
    return QEXBaseUnknown_var::Adopt(_blocs->GetLinkItem(iPosition));
  }

 private:
  QEX_var<QEXIEarlySpec> _blocs;
};
