#pragma once

#include <arv.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The memory stays owned by the caller and must outlive the device. */
ArvDevice* test_memory_device_new(unsigned char* memory, size_t size);

#ifdef __cplusplus
}
#endif
