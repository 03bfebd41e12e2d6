# Benchmarks of the INI reader and writer (Google Benchmark), and the peak-memory probe.
# Include this from bench/CMakeLists.txt; built only when ZEL_BENCH is on, never by the
# test command. Needs the zel_inifile and zel_model targets.
#   inifile_bench                      throughput of reading, time of writing
#   inifile_memory <megabytes> [kind]  peak resident memory while reading such a file
#   undo_memory                        peak resident memory of a full undo history
if(NOT ZEL_BENCH)
  return()
endif()
find_package(benchmark REQUIRED)

add_executable(inifile_bench ${CMAKE_CURRENT_LIST_DIR}/inifile_bench.cc
                             ${CMAKE_CURRENT_LIST_DIR}/inifile_bench_files.cc)
target_include_directories(inifile_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_link_libraries(inifile_bench PRIVATE zel_inifile zel_model benchmark::benchmark)
target_compile_features(inifile_bench PRIVATE cxx_std_20)
zel_warnings(inifile_bench)

add_executable(inifile_memory ${CMAKE_CURRENT_LIST_DIR}/inifile_memory.cc
                              ${CMAKE_CURRENT_LIST_DIR}/inifile_bench_files.cc)
target_include_directories(inifile_memory PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_link_libraries(inifile_memory PRIVATE zel_inifile zel_model)
target_compile_features(inifile_memory PRIVATE cxx_std_20)
zel_warnings(inifile_memory)

add_executable(undo_memory ${CMAKE_CURRENT_LIST_DIR}/undo_memory.cc)
target_include_directories(undo_memory PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../tests)
target_link_libraries(undo_memory PRIVATE zel_model)
target_compile_features(undo_memory PRIVATE cxx_std_20)
zel_warnings(undo_memory)
