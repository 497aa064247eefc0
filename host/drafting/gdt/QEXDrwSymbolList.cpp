/*
 * Defines a constant table that pairs bracketed names with character codes, and the count of its
 * rows as a separate symbol. Nothing here searches it. ARCLENGTH and LINEPROFILE share the code
 * 0x2312, so a code alone does not lead back to one name.
 */
#include "drafting/QEXDrwSymbolList.h"

#include <iterator>

// The symbols that drafting texts write by name: the characteristics of geometrical tolerances, their
// modifiers and the symbols of dimensions.
QEX_HOST_API extern const QEXDrwCstTxt SymbolList[] = {
    {"<STRAIGHT>", 0x23E4},      {"<CIRCULAR>", 0x25CB},    {"<CYLINDRIC>", 0x232D},
    {"<LINEPROFILE>", 0x2312},   {"<SURFPROFILE>", 0x2313}, {"<ANGULAR>", 0x2220},
    {"<PERPENDICULAR>", 0x27C2}, {"<PARALLEL>", 0x2225},    {"<POSITION>", 0x2316},
    {"<CONCENTRIC>", 0x25CE},    {"<SYMMETRY>", 0x232F},    {"<CIRCULARRUNOUT>", 0x2197},
    {"<TOTALRUNOUT>", 0x2330},   {"<MMC>", 0x24C2},         {"<LMC>", 0x24C1},
    {"<RFS>", 0x24C8},           {"<PROJECTED>", 0x24C5},   {"<FREESTATE>", 0x24BB},
    {"<TANGENTPLANE>", 0x24C9},  {"<UNEQUALLY>", 0x24CA},   {"<ENVELOPE>", 0x24BA},
    {"<DIAMETER>", 0x2300},      {"<SQUARE>", 0x25A1},      {"<COUNTERBORE>", 0x2334},
    {"<COUNTERSINK>", 0x2335},   {"<DEPTH>", 0x21A7},       {"<CONICALTAPER>", 0x2332},
    {"<SLOPE>", 0x2333},         {"<ARCLENGTH>", 0x2312},   {"<BETWEEN>", 0x2194},
    {"<DEGREE>", 0x00B0},        {"<PLUSMINUS>", 0x00B1},
};
// Counted from the array, so a row added above needs no second edit; the present rows give 32.
QEX_HOST_API extern const int SymbolListSize = static_cast<int>(std::size(SymbolList));
