# One static library per core subsystem folder, its sources picked up by glob, so that
# a new file needs no CMake edit and each subsystem builds (and fails) on its own.
function(qx_core_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(target qxcore_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/core)
    target_compile_options(${target} PRIVATE ${QX_WARNINGS})
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/core)
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
endfunction()

# tests/<folder>/*.cpp become one GoogleTest executable test_<folder>.
function(qx_test_folder folder)
  cmake_parse_arguments(T "" "" "LIBS;ENV" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${QX_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/core ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${T_LIBS} qx_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    QX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data"
    QX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  # The time zone and the offscreen Qt platform are set by the shared test main.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
