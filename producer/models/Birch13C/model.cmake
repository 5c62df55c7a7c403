# Model data of the Birch13C camera module (vardek-birch13-imx8).
set(ZS_MODEL_NAME Birch13C)
set(ZS_MODEL_PRODUCER vardek-birch13-imx8)
