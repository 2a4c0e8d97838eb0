# Warnings belong to the targets built from the project's own sources, not to the directory: a
# target gets them by calling nail_warnings (nail_module and nail_test do; a target made by hand
# calls it beside its add_library or add_executable), and the check at the end of the configure
# step refuses a target that never did, so a new program cannot slip by with none. Third-party headers come through imported targets, whose include folders are
# system folders, so their warnings are neither shown nor made errors.
option(NAIL_WARNINGS_AS_ERRORS "Make every compiler warning an error (CI's test build switches it on)" OFF)

set(NAIL_WARNING_FLAGS -Wall -Wextra -Wno-unused-parameter)

# nail_warnings(<target>...): the project's warnings on each target's own sources, as errors with
# NAIL_WARNINGS_AS_ERRORS. An interface library compiles nothing and is left alone.
function(nail_warnings)
  foreach(target ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    target_compile_options(${target} PRIVATE ${NAIL_WARNING_FLAGS})
    if(NAIL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
    set_target_properties(${target} PROPERTIES NAIL_WARNINGS ON)
  endforeach()
endfunction()

# nail_check_warnings(<folder>): fails the configure step naming every target under <folder> that
# compiles sources without having called nail_warnings.
function(nail_check_warnings folder)
  set(missing "")
  set(folders ${folder})
  while(folders)
    list(POP_FRONT folders dir)
    get_directory_property(subfolders DIRECTORY ${dir} SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(warned ${target} NAIL_WARNINGS)
      if(NOT warned)
        list(APPEND missing ${target})
      endif()
    endforeach()
  endwhile()
  if(missing)
    string(REPLACE ";" ", " missing "${missing}")
    message(FATAL_ERROR "no warnings given to ${missing}: call nail_warnings on each (cmake/warnings.cmake)")
  endif()
endfunction()
