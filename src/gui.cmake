# The desktop programs: Qt windows (the *_window files of every folder) and
# the forms and images they load from the program's folder.
find_package(Qt6 REQUIRED COMPONENTS Widgets UiTools)

set(CMAKE_AUTOMOC ON)

file(GLOB GUI_SRCS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/display/*_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/lists/*_window.cpp)
list(FILTER GUI_SRCS EXCLUDE REGEX "/main_window\\.cpp$")
file(GLOB GUI_HDRS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*_window.h
  ${CMAKE_CURRENT_SOURCE_DIR}/display/*_window.h
  ${CMAKE_CURRENT_SOURCE_DIR}/lists/*_window.h)

add_library(arbrix_gui STATIC ${GUI_SRCS} ${GUI_HDRS})
target_include_directories(arbrix_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(arbrix_gui PUBLIC arbrix_core Qt6::Widgets Qt6::UiTools)

# Forms and images lie beside the programs.
file(GLOB GUI_RESSOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/forms/*.ui ${CMAKE_SOURCE_DIR}/forms/*.png)
set(GUI_RESSOURCES_COPIEES)
foreach(ressource ${GUI_RESSOURCES})
  get_filename_component(nom ${ressource} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${nom}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ressource} ${CMAKE_BINARY_DIR}/${nom}
    DEPENDS ${ressource} VERBATIM)
  list(APPEND GUI_RESSOURCES_COPIEES ${CMAKE_BINARY_DIR}/${nom})
endforeach()
add_custom_target(arbrix_forms ALL DEPENDS ${GUI_RESSOURCES_COPIEES})
add_dependencies(arbrix_gui arbrix_forms)

add_executable(arbrix ${CMAKE_CURRENT_SOURCE_DIR}/app/main_window.cpp)
target_link_libraries(arbrix PRIVATE arbrix_gui)

file(GLOB SUPPR_SRCS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/suppr/*.cpp)
add_executable(arbrix_suppr ${SUPPR_SRCS})
target_link_libraries(arbrix_suppr PRIVATE arbrix_gui)

# arbrix-cli draws the same logo in the lists' documents.
if(TARGET arbrix-cli)
  add_dependencies(arbrix-cli arbrix_forms)
endif()
