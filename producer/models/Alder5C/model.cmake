# Model data of the Alder5C camera module (vardek-alder5-imx8).
set(ZS_MODEL_NAME Alder5C)
set(ZS_MODEL_PRODUCER vardek-alder5-imx8)
# Values of the description (genicam.xml.in).
set(ZS_MODEL_PRODUCT_GUID 2b8f4d61-7c3e-4a95-9e12-6d0a5c3f8b41)
set(ZS_MODEL_VERSION_GUID 8e5a1c37-4f9b-4d26-a3e8-0c7b2f6d9a52)
set(ZS_MODEL_SENSOR_WIDTH 2592)
set(ZS_MODEL_SENSOR_HEIGHT 1944)
set(ZS_MODEL_HEIGHT_MIN 104)
set(ZS_MODEL_EXPOSURE_MIN_US 43)
set(ZS_MODEL_EXPOSURE_MAX_US 1400000)
set(ZS_MODEL_GAIN_RAW_MAX 12800)
set(ZS_MODEL_GAIN_MAX_DB 33.979)
