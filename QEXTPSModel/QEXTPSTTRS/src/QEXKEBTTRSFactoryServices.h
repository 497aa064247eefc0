#pragma once

#include <string_view>

#include "documents/QEXPathElement.h"
#include "documents/QEXSO.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"

// The stateless services behind a TTRS creation from a selection: which selected types are accepted,
// how a selection path is rewritten into the path whose leaf carries TTRS geometry, where the thread
// of a selected element is found, and which way selections of the object's data are resolved.
class QEXKEBTTRSFactoryServices {
 public:
  QEXKEBTTRSFactoryServices() = delete;

  // Appends the names of the selectable types, in their order.
  static void GetSelectableTypes(QEXListValQEXString& ioTypes);
  // The path whose leaf carries the TTRS geometry of the selection, with a reference for the caller,
  // or null when it is refused. The path is rewritten in place first. iUnused is not read.
  static QEXPathElement* GetTTRSGeometryPath(QEXPathElement* iPath, QEXBaseUnknown* iUnused, int iFlags);
  // Appends to the list the thread of each selected path, in order. E_FAIL at the first path that has
  // none (the threads found before stay); E_UNEXPECTED for a null set.
  static HRESULT GetThreads(QEXSO* iPaths, QEXListValQEXBaseUnknown_var& ioThreads);
  // Whether the object's data is of the level from which only the stable resolution is used.
  static bool IsAtDataLevel(QEXBaseUnknown* iObject);
  // The thread of a path through an import link: the threadable element on the path of its target.
  static HRESULT GetThreadFromImportLink(QEXPathElement* iPath, QEXBaseUnknown_var& oThread);
  // Removes the element answering the interface from the path and puts its support in its place.
  static void RemoveCharacteristic(const QEXIID& iIID, QEXPathElement* iPath);
  // Adds the support of a characteristic element to the path, and drops the path's port.
  static void ReplaceCharacteristic(QEXBaseUnknown* iCharacteristic, QEXPathElement* iPath);
  // Whether the leaf is a one-dimensional result of more than one edge.
  static bool IsMultiEdgeResult(QEXBaseUnknown* iLeaf, QEXPathElement* iPath);
  // Whether the path's leaf is a B-rep element; false for null.
  static bool IsBRep(QEXPathElement* iPath);
  // Whether the object carries TTRS geometry; false for null.
  static bool IsTTRSGeometry(const QEXBaseUnknown_var& iObject);
  // Whether the object is a constructed geometry or an axis system.
  static bool IsGeometryOrAxisSystem(QEXBaseUnknown* iObject);
  // Whether the object answers the interface; a null object is reported.
  static bool Implements(QEXBaseUnknown* iObject, const QEXIID& iIID);
  // The same for an interface known by name only (false while nothing declares it).
  static bool Implements(QEXBaseUnknown* iObject, std::string_view iInterface);

  // The leaf of a path, borrowed from it; null for an empty path.
  static QEXBaseUnknown* Leaf(QEXPathElement* iPath);
  // The path's first element that answers the interface, with a reference; null for none.
  static QEXBaseUnknown_var Find(QEXPathElement* iPath, const QEXIID& iIID);
};
