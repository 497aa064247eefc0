#pragma once

#include "runtime/QEXExport.h"

// Whether the behaviour a project of the annotation interface library brought is delivered at that
// level or a later one. The host delivers its projects at their levels; the settings repository
// "QEXTPSProjects" may store a project's level (an integer) over it, 0 turning the project off. An
// unknown project is not delivered.
QEX_HOST_API bool QEXTPSCheckProject(const char* iProject, int iLevel);
