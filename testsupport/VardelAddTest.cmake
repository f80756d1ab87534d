# vardel_add_test(NAME <target> SOURCES <files...> [LIBS <targets...>] [PREFIX <prefix>]
#                 [QT] [SCREEN <width>x<height>] [TIMEOUT <seconds>])
#
# Declares a GoogleTest executable and registers its tests with ctest, named <prefix><Suite.Test>.
# Plain tests get GoogleTest's main; QT tests get the shared Qt main (a QApplication on the
# offscreen platform), and SCREEN gives that platform one screen of the size given. Every test
# target shares the precompiled headers of testsupport.
function(vardel_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 TEST "QT" "NAME;PREFIX;SCREEN;TIMEOUT" "SOURCES;LIBS")
    if(NOT TEST_NAME OR NOT TEST_SOURCES)
        message(FATAL_ERROR "vardel_add_test needs NAME and SOURCES")
    endif()
    if(NOT TEST_TIMEOUT)
        set(TEST_TIMEOUT 120)
    endif()

    add_executable(${TEST_NAME} ${TEST_SOURCES})
    target_link_libraries(${TEST_NAME} PRIVATE ${TEST_LIBS} testsupport vardel_warnings)

    if(TEST_QT)
        set(width 0)
        set(height 0)
        if(TEST_SCREEN)
            if(NOT TEST_SCREEN MATCHES "^([0-9]+)x([0-9]+)$")
                message(FATAL_ERROR "vardel_add_test: SCREEN takes <width>x<height>, not ${TEST_SCREEN}")
            endif()
            set(width ${CMAKE_MATCH_1})
            set(height ${CMAKE_MATCH_2})
        endif()
        set(screen_source ${CMAKE_CURRENT_BINARY_DIR}/${TEST_NAME}_screen.cpp)
        file(CONFIGURE OUTPUT ${screen_source} CONTENT
"#include \"QtTestMain.h\"

vardel::testing::TestScreen vardel::testing::testScreen()
{
    return {${width}, ${height}};
}
")
        target_sources(${TEST_NAME} PRIVATE ${screen_source})
        target_link_libraries(${TEST_NAME} PRIVATE testsupport_qt)
        target_precompile_headers(${TEST_NAME} REUSE_FROM testsupport_qt)
        set(environment ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        if(TEST_SCREEN)
            message(FATAL_ERROR "vardel_add_test: SCREEN needs QT")
        endif()
        target_link_libraries(${TEST_NAME} PRIVATE GTest::gtest_main)
        target_precompile_headers(${TEST_NAME} REUSE_FROM testsupport_pch)
        set(environment)
    endif()

    gtest_discover_tests(${TEST_NAME}
        TEST_PREFIX "${TEST_PREFIX}"
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${environment} TIMEOUT ${TEST_TIMEOUT})
endfunction()
