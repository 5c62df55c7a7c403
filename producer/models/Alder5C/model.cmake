# Model data of the Alder5C camera module (vardek-alder5-imx8).
set(ZS_MODEL_NAME Alder5C)
set(ZS_MODEL_PRODUCER vardek-alder5-imx8)
