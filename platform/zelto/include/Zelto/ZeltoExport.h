/*
 * Marks declarations that stay visible outside the shared library they are built into.
 */
#pragma once

#define ZELTO_API __attribute__((visibility("default")))
