# Compiles the message catalogs of resources/messages into a source of the given target: the catalog
# compiler checks each file and writes its messages as constant tables.
add_executable(QEXCatalogCompiler ${CMAKE_CURRENT_LIST_DIR}/QEXCatalogCompiler.cpp)
set_target_properties(QEXCatalogCompiler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

function(qex_compile_message_catalogs target)
  qex_compile_data(${target} QEXCatalogCompiler messages/*.msg QEXCompiledCatalogs.cpp "Compiling the message catalogs")
endfunction()
