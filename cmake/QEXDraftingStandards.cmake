# Compiles the drafting standards of resources/drafting into a source of the given target: the standard
# compiler checks each file and writes its data as constant tables.
add_executable(QEXStandardCompiler ${CMAKE_CURRENT_LIST_DIR}/QEXStandardCompiler.cpp)
set_target_properties(QEXStandardCompiler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

function(qex_compile_drafting_standards target)
  qex_compile_data(${target} QEXStandardCompiler drafting/*.std QEXCompiledStandards.cpp "Compiling the drafting standards")
endfunction()
