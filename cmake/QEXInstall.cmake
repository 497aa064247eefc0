# The installed tree, relocatable: every path in it is relative to where it lies.
#   lib/                        libQEXHost.so, and libQEXTPSModel.so beside it, where the host loads it from
#   include/QEXTPS/platform/    the contract, which a host implements and the library includes
#   include/QEXTPS/host/        the reference host's own headers, for programs that drive it
#   share/QEXTPS/               the message catalogs and drafting standards, for a host of one's own
#                               (the reference host carries them compiled in)
#   lib/cmake/QEXTPS/           the package: QEXTPS::QEXPlatform, QEXTPS::QEXHost, QEXTPS::QEXHostHeaders
#                               (the host with its headers, what a program links) and QEXTPS::QEXTPSModel
include(CMakePackageConfigHelpers)

set(QEX_PACKAGE_FOLDER ${CMAKE_INSTALL_LIBDIR}/cmake/QEXTPS)
set(QEX_RESOURCE_FOLDER ${CMAKE_INSTALL_DATADIR}/QEXTPS)

# Each library finds the other beside itself.
set_target_properties(QEXHost QEXTPSModel PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS QEXPlatform QEXHost QEXHostHeaders QEXTPSModel
        EXPORT QEXTPSTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QEXTPS/platform
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/host/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QEXTPS/host
        FILES_MATCHING PATTERN "*.h" PATTERN "QEXHostPch.h" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/
        DESTINATION ${QEX_RESOURCE_FOLDER})

install(EXPORT QEXTPSTargets NAMESPACE QEXTPS:: DESTINATION ${QEX_PACKAGE_FOLDER})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QEXTPSConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/QEXTPSConfig.cmake
                              INSTALL_DESTINATION ${QEX_PACKAGE_FOLDER}
                              PATH_VARS QEX_RESOURCE_FOLDER)
# Before 1.0 a minor version may change the interfaces, so only the same minor version answers.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/QEXTPSConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/QEXTPSConfig.cmake
              ${CMAKE_BINARY_DIR}/package/QEXTPSConfigVersion.cmake
        DESTINATION ${QEX_PACKAGE_FOLDER})
