#pragma once

// Symbols the reference host exports to the library and to applications.
#define QEX_HOST_API __attribute__((visibility("default")))

// Symbols the library exports: creation functions, conditions and its few services.
#define QEX_LIBRARY_API __attribute__((visibility("default")))
