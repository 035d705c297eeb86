# Debug information stays whole in the builds that carry it, but in compressed sections: the
# test trees hold a dozen large test programs, and compression keeps a full ./test run at a
# fraction of the disk. Debuggers and the sanitizers' symbolizers read the sections as they are.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz MAROVANE_HAS_GZ)
check_linker_flag(CXX -gz MAROVANE_LINKER_HAS_GZ)
if(MAROVANE_HAS_GZ AND MAROVANE_LINKER_HAS_GZ)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
    add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
endif()
