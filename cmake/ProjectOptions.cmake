# Shared settings every target links: language level, warnings, Qt's strict string defines.
add_library(panelora_options INTERFACE)
target_compile_features(panelora_options INTERFACE cxx_std_20)
target_include_directories(panelora_options INTERFACE ${PROJECT_BINARY_DIR}/src)
option(PANELORA_WERROR "Turn every warning of our own code into an error (CI)" OFF)
target_compile_options(panelora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
  $<$<BOOL:${PANELORA_WERROR}>:-Werror>)
target_compile_definitions(panelora_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_KEYWORDS)

# A rules library: plain C++ over Qt Core/Gui at most; never Qt Widgets.
function(panelora_rules_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC panelora_options)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# A widgets library: holds state and calls the rules below it.
function(panelora_widgets_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC panelora_options Qt6::Widgets)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# Marks a rules library: Qt Core/Gui at most, never Qt Widgets, directly or through a
# dependency. Checked by panelora_check_layers once every target exists.
function(panelora_check_rules name)
  set_property(GLOBAL APPEND PROPERTY PANELORA_RULES_LIBRARIES ${name})
endfunction()

# Every library `name` links, directly or through a dependency.
function(panelora_linked_closure name out)
  set(seen)
  set(pending ${name})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(libs ${current} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib AND NOT lib IN_LIST seen)
        list(APPEND seen ${lib})
        list(APPEND pending ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The layers: a rules library reaches no widgets; the book, the formats, the drawing and
# the backup sit below every screen (editor, main window, search) and link none of them.
function(panelora_check_layers)
  get_property(rules GLOBAL PROPERTY PANELORA_RULES_LIBRARIES)
  foreach(name IN LISTS rules)
    panelora_linked_closure(${name} libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "Widgets|PrintSupport|_widgets$")
        message(FATAL_ERROR "${name} is a rules library and must not link ${lib}")
      endif()
    endforeach()
  endforeach()
  foreach(name IN ITEMS panelora_livro panelora_core panelora_core_widgets panelora_render
               panelora_render_widgets panelora_backup panelora_backup_widgets
               panelora_exchange panelora_exchange_widgets panelora_search panelora_formatos
               panelora_sincronia
               panelora_web)
    panelora_linked_closure(${name} libs)
    foreach(lib IN LISTS libs)
      if(lib MATCHES "^panelora_(editor|mainwindow|search_widgets)")
        message(FATAL_ERROR "${name} sits below the screens and must not link ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()

# In a sanitized build, gives an executable the sanitizers' options and suppressions: in its
# own sources, as nothing would pull them out of a library.
# PILHAS_INTEIRAS: whole stacks for every allocation (the test executables).
function(panelora_sanitizar name)
  cmake_parse_arguments(PARSE_ARGV 1 opcao "PILHAS_INTEIRAS" "" "")
  if(PANELORA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/OpcoesSanitizador.cpp)
    if(opcao_PILHAS_INTEIRAS)
      target_compile_definitions(${name} PRIVATE PANELORA_PILHAS_INTEIRAS)
    endif()
  endif()
endfunction()
