/*
 * Passes the arguments after the program name to run and returns its status.
 */
#include "DbfTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    vardel::dbftool::Args args(argv + 1, argv + argc);
    return vardel::dbftool::run(args, std::cout, std::cerr);
}
