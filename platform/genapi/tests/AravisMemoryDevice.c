/* An aravis device whose registers are a block of memory, so that aravis can
 * evaluate the same descriptions over the same register images as our
 * engine. */
#include "AravisMemoryDevice.h"

#include <string.h>

/* Lets aravis read and write a caller's byte block as if it were a device. The constructor hands
   the block to a new object; aravis then reaches it through the four functions put into the class,
   and the register pair goes through the memory pair, so one range check guards every access. */
typedef struct
{
    /* Has to come first: the casts between ArvDevice* and TestMemoryDevice* rely on both starting
       at the same address. */
    ArvDevice parent_instance;
    unsigned char* memory;
    size_t size;
} TestMemoryDevice;

typedef struct
{
    ArvDeviceClass parent_class;
} TestMemoryDeviceClass;

G_DEFINE_TYPE(TestMemoryDevice, test_memory_device, ARV_TYPE_DEVICE)

static gboolean in_range(TestMemoryDevice* self, guint64 address, guint32 size)
{
    /* Compares without adding, since address + size could wrap. With 64 bytes, a 4-byte read at 62
       fails because 4 > 64 - 62; the first test keeps the subtraction from going below zero. */
    return address <= self->size && size <= self->size - address;
}

static gboolean read_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error)
{
    TestMemoryDevice* self = (TestMemoryDevice*)device;
    if (!in_range(self, address, size)) {
        g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_PROTOCOL_ERROR, "out of range");
        return FALSE;
    }
    memcpy(buffer, self->memory + address, size);
    return TRUE;
}

static gboolean write_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error)
{
    TestMemoryDevice* self = (TestMemoryDevice*)device;
    if (!in_range(self, address, size)) {
        g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_PROTOCOL_ERROR, "out of range");
        return FALSE;
    }
    memcpy(self->memory + address, buffer, size);
    return TRUE;
}

static gboolean read_register(ArvDevice* device, guint64 address, guint32* value, GError** error)
{
    /* Copies four bytes as they lie, so the value is in the host's byte order. */
    return read_memory(device, address, 4, value, error);
}

static gboolean write_register(ArvDevice* device, guint64 address, guint32 value, GError** error)
{
    return write_memory(device, address, 4, &value, error);
}

static void test_memory_device_init(TestMemoryDevice* self)
{
    self->memory = NULL;
    self->size = 0;
}

static void test_memory_device_class_init(TestMemoryDeviceClass* klass)
{
    ArvDeviceClass* device_class = ARV_DEVICE_CLASS(klass);
    device_class->read_memory = read_memory;
    device_class->write_memory = write_memory;
    device_class->read_register = read_register;
    device_class->write_register = write_register;
}

ArvDevice* test_memory_device_new(unsigned char* memory, size_t size)
{
    TestMemoryDevice* self = g_object_new(test_memory_device_get_type(), NULL);
    self->memory = memory;
    self->size = size;
    return ARV_DEVICE(self);
}
