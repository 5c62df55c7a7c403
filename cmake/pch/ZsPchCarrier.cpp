// The one source of the targets that compile the shared precompiled headers
// (cmake/ZsPch.cmake); the header itself comes in through -include.
