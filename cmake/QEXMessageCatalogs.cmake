# Compiles the message catalogs of resources/messages into a source of the given target: the catalog
# compiler checks each file and writes its messages as constant tables.
add_executable(QEXCatalogCompiler ${CMAKE_CURRENT_LIST_DIR}/QEXCatalogCompiler.cpp)
set_target_properties(QEXCatalogCompiler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

function(qex_compile_message_catalogs target)
  file(GLOB catalogs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/messages/*.msg)
  set(compiled ${CMAKE_CURRENT_BINARY_DIR}/QEXCompiledCatalogs.cpp)
  add_custom_command(
    OUTPUT ${compiled}
    COMMAND QEXCatalogCompiler ${compiled} ${catalogs}
    DEPENDS QEXCatalogCompiler ${catalogs}
    COMMENT "Compiling the message catalogs"
    VERBATIM)
  target_sources(${target} PRIVATE ${compiled})
endfunction()
