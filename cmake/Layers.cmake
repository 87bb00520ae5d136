# One static library per layer; every .cpp of the layer's folder belongs to it,
# so adding a file needs no edit here. Dependencies name the layers below.
function(umw_layer name)
  cmake_parse_arguments(L "RECURSE" "" "DIRS;DEPS" ${ARGN})
  set(srcs "")
  foreach(d IN LISTS L_DIRS)
    if(L_RECURSE)
      file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    else()
      file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    endif()
    list(APPEND srcs ${s})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# Test binary per layer: every .cpp in tests/<dir>.
function(umw_test_dir dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(t umw_test_${dir})
  add_executable(${t} ${srcs})
  # Tests read the bundled data from the program folder.
  add_dependencies(${t} umw_data)
  target_link_libraries(${t} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${t} PRIVATE
    UMW_QUELLEN="${CMAKE_SOURCE_DIR}"
    UMW_PROGRAMMORDNER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  gtest_discover_tests(${t} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${dir})
endfunction()
