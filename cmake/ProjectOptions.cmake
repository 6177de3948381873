# Shared settings every target links: language level, warnings, Qt's strict string defines.
add_library(panelora_options INTERFACE)
target_compile_features(panelora_options INTERFACE cxx_std_20)
target_include_directories(panelora_options INTERFACE ${PROJECT_BINARY_DIR}/src)
option(PANELORA_WERROR "Turn every warning of our own code into an error (CI)" OFF)
target_compile_options(panelora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
  $<$<BOOL:${PANELORA_WERROR}>:-Werror>)
# In a unity batch every source but the first is an included file to gcc, which then takes a
# type of a source's unnamed namespace in its own class for one of a header's; the build of
# each source on its own still warns about real headers.
if(CMAKE_UNITY_BUILD)
  target_compile_options(panelora_options INTERFACE -Wno-subobject-linkage)
endif()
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

# Where the modules go under the install prefix: the private folder of the architecture's
# libraries, which needs no ldconfig. The programs, in bin, find it from their own folder.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(PANELORA_PASTA_MODULOS lib/${CMAKE_LIBRARY_ARCHITECTURE}/panelora)
else()
  set(PANELORA_PASTA_MODULOS lib/panelora)
endif()

# A module the program loads on first use (core/ModuloPrograma.h), built into the build tree's
# modules folder and installed in PANELORA_PASTA_MODULOS. It links Qt alone: one of our
# static libraries in it would be a second copy of that library's state.
function(panelora_modulo name)
  add_library(${name} MODULE ${ARGN})
  target_link_libraries(${name} PRIVATE panelora_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ON CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modulos)
  # Named whether or not a module calls it: Debian wants every shared object to state libc.
  target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  install(TARGETS ${name} LIBRARY DESTINATION ${PANELORA_PASTA_MODULOS})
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
# the backup sit below every screen (editor, main window, search) and link none of them;
# the program reaches neither Qt Network nor Qt Print Support.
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
  # The loader maps every library the program links before its window shows: downloads and
  # printing come in modules loaded on first use.
  panelora_linked_closure(panelora libs)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "Network|PrintSupport")
      message(FATAL_ERROR "panelora starts with what it links and must not link ${lib}")
    endif()
  endforeach()
endfunction()

# In a sanitized build, gives an executable the sanitizers' options and suppressions: in its
# own sources, as nothing would pull them out of a library.
function(panelora_sanitizar name)
  if(PANELORA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/OpcoesSanitizador.cpp)
  endif()
endfunction()

# Whole stacks for every allocation of a sanitized test executable whose tests end the
# program out of an event handler: the leak suppressions name Qt frames that only a whole
# stack shows. They make every allocation several times slower, so only these ask for them.
function(panelora_pilhas_inteiras name)
  if(PANELORA_SANITIZE)
    target_compile_definitions(${name} PRIVATE PANELORA_PILHAS_INTEIRAS)
  endif()
endfunction()
