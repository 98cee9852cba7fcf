# bind_defaults.cmake -- the shipped bindings, data/bindwin32.cfg, embedded in the program
# as the text of the generated bind_defaults_data.cpp: the one source of the defaults that
# input_load_binds fills into what a player's file leaves unbound.
#
# Included by the top CMakeLists, it adds the generation step to glimmer_platform; that
# step runs this same file with -P, so the program follows every edit of the file.

if(CMAKE_SCRIPT_MODE_FILE)
    # Generation step: -DINPUT=<data/bindwin32.cfg> -DOUTPUT=<bind_defaults_data.cpp>
    file(READ "${INPUT}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    set(body "// bind_defaults_data.cpp -- generated from data/bindwin32.cfg by platform/bind_defaults.cmake; do not edit.\n\n")
    string(APPEND body "#include \"platform/bind.h\"\n\n")
    string(APPEND body "const char g_bind_defaults_text[] = {${bytes}0x00};\n")
    file(WRITE "${OUTPUT}.tmp" "${body}")
    file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
    file(REMOVE "${OUTPUT}.tmp")
    return()
endif()

set(bind_defaults_input ${CMAKE_CURRENT_SOURCE_DIR}/data/bindwin32.cfg)
set(bind_defaults_output ${CMAKE_CURRENT_BINARY_DIR}/bind_defaults_data.cpp)
add_custom_command(
    OUTPUT ${bind_defaults_output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${bind_defaults_input} -DOUTPUT=${bind_defaults_output}
            -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${bind_defaults_input} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Embedding the default bindings from data/bindwin32.cfg"
    VERBATIM)
target_sources(glimmer_platform PRIVATE ${bind_defaults_output})
