# Benchmark of the main screen per key and of the start-up to the first main screen (Google
# Benchmark, headless). Include this from bench/CMakeLists.txt; built only when ZEL_BENCH is
# on, never by the test command. Needs the zel_app and zel_test_support targets.
#   shell_bench            CPU per Down, PgDn and Right/Left key; start-up CPU
#   ZEL_BENCH_INI=<file>   the INI file to start on (default: an empty one)
if(NOT ZEL_BENCH)
  return()
endif()
find_package(benchmark REQUIRED)

add_executable(shell_bench ${CMAKE_CURRENT_LIST_DIR}/main_loop_benchmark.cc)
target_link_libraries(shell_bench PRIVATE zel_app zel_test_support benchmark::benchmark)
target_compile_features(shell_bench PRIVATE cxx_std_20)
zel_warnings(shell_bench)
