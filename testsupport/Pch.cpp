// Compiles the precompiled headers the plain test executables share.
