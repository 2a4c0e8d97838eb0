# Include roots: a target sees a folder of the tree only when the folder is in an include root of a
# target it links (or of its own). The root of a target is a folder of the build tree holding one
# symbolic link per source folder it exports (build/<preset>/include_roots/engine_ui/engine/ui ->
# engine/ui), so "engine/ui/image.h" resolves and "game/live/state/data.h" does not, while sources stay
# where they are and new files in a linked folder are seen at once. PUBLIC roots travel with the
# link, so a module's users see its folder and the folders of the modules it links publicly.
set(NAIL_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include_roots)

# nail_include_root(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...): adds the root of <target>,
# holding the given folders (paths from the project's root), to its include path.
function(nail_include_root target scope)
  set(root ${NAIL_INCLUDE_ROOTS}/${target})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "nail_include_root(${target}): no folder ${folder}")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# nail_module(<target> [RECURSE] [DEPS ...]): a library from every .cpp in the calling folder (and
# its subfolders with RECURSE, apart from a subfolder with a CMakeLists.txt of its own, which is a
# module of its own), exporting that folder as its include root. Folders are the unit of
# the layering: a module lists by name the modules below it that it uses, and sees nothing else.
function(nail_module target)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list ${own_lists})
      get_filename_component(own_folder ${list} DIRECTORY)
      foreach(source ${sources})
        string(FIND "${source}" "${own_folder}/" at)
        if(at EQUAL 0)
          list(REMOVE_ITEM sources ${source})
        endif()
      endforeach()
    endforeach()
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${target} STATIC ${sources})
    nail_include_root(${target} PUBLIC ${folder})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    nail_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    nail_include_root(${target} INTERFACE ${folder})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# nail_test(<target> [LABELS ...] [DEPS ...]): one GoogleTest program from every .cpp in the calling
# folder, its cases registered with CTest one by one so that they run in parallel. It sees the
# tests/ folder (through nail_testing) and the roots of what it links.
function(nail_test target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} nail_testing GTest::gtest GTest::gmock GTest::gtest_main)
  nail_warnings(${target})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(props ENVIRONMENT "NAIL_CONTENT_DIR=${NAIL_CONTENT_DIR}" TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${props})
endfunction()
