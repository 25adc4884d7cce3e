// Compiles the precompiled headers that the test programs share (see ragdoll_test).
