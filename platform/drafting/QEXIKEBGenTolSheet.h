#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A table of texts, rows and columns counted from 1.
class QEXIKEBGenTolTable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBGenTolTable, "FF0D104B-D688-4BA7-9CE5-A349B7666306");

  // E_INVALIDARG for a null output.
  virtual HRESULT GetColumnCount(int* oCount) = 0;
  virtual HRESULT GetRowCount(int* oCount) = 0;
  // The text of a cell. E_INVALIDARG for a null output or a cell outside the table, the output
  // untouched.
  virtual HRESULT GetCell(int iRow, int iColumn, QEXUnicodeString* oText) = 0;
};
QEX_IID(QEXIKEBGenTolTable);
using QEXIKEBGenTolTable_var = QEX_var<QEXIKEBGenTolTable>;

// The general-tolerance sheet of an annotation set: the classes of general tolerances that its drafting
// standard defines beyond the built-in ones, one row a class and a kind of size: the row key (a
// standard name and a kind, "ISO.LinearSize"), the class name, the lower bound of the first range of
// sizes, then for each range its upper bound, lower and upper deviations; an optional last column
// "unit" names the unit of each row. The host keeps a sheet with the drafting of a document, as an
// application edits it (none at first), and answers it for every set of that document.
class QEXIKEBGenTolSheet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBGenTolSheet, "FF17D0A5-48DD-4D4A-840F-E092B361F7DA");

  // The sheet's table, with a reference for the caller. E_INVALIDARG for a null output; E_FAIL, and
  // null, when the sheet holds no table.
  virtual HRESULT GetTable(QEXIKEBGenTolTable** oTable) = 0;
};
QEX_IID(QEXIKEBGenTolSheet);
using QEXIKEBGenTolSheet_var = QEX_var<QEXIKEBGenTolSheet>;
