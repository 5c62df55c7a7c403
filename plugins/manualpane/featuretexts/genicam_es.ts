<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Búferes que el capturador de eventos reserva para los eventos. Número entero de 1 a 1000, en pasos de 1.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Número de búferes</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Búferes que el capturador de eventos reserva para los eventos.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Inicio, parada, velocidad de fotogramas, exposición y disparadores de la adquisición. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Control de adquisición</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Inicio, parada, velocidad de fotogramas, exposición y disparadores de la adquisición.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Número de fotogramas de una adquisición MultiFrame. Número entero de 1 a 65535, en pasos de 1.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Número de fotogramas de una adquisición MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Limita la velocidad de fotogramas a AcquisitionFrameRate si está activado. Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Limitar velocidad</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Limita la velocidad de fotogramas a AcquisitionFrameRate si está activado.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Velocidad máxima de fotogramas mientras el límite está activado. Valor de coma flotante (en Hz).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Velocidad máxima de fotogramas mientras el límite está activado.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Decide cuántos fotogramas da un inicio de adquisición y cuándo termina. Selección entre: Continuous, SingleFrame, MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Modo de adquisición</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Decide cuántos fotogramas da un inicio de adquisición y cuándo termina.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Inicia la adquisición; después la cámara entrega fotogramas. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Iniciar adquisición</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Inicia la adquisición; después la cámara entrega fotogramas.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Termina la adquisición tras el fotograma en curso. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Detener adquisición</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Termina la adquisición tras el fotograma en curso.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Ganancia, nivel de negro y gamma de la señal de imagen. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Control analógico</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Ganancia, nivel de negro y gamma de la señal de imagen.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Tiempo de exposición más corto que elige la exposición automática. Valor de coma flotante de 10 a 10000000 (en µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Límite inferior de exposición</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Tiempo de exposición más corto que elige la exposición automática.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Tiempo de exposición más largo que elige la exposición automática. Valor de coma flotante de 10 a 10000000 (en µs).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Límite superior de exposición</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Tiempo de exposición más largo que elige la exposición automática.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Objetivos y límites de la exposición y ganancia automáticas. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Funciones automáticas</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Objetivos y límites de la exposición y ganancia automáticas.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Ganancia más baja que elige la ganancia automática. Valor de coma flotante de 0 a 24 (en dB).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Límite inferior de ganancia</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Ganancia más baja que elige la ganancia automática.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Ganancia más alta que elige la ganancia automática. Valor de coma flotante de 0 a 24 (en dB).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Límite superior de ganancia</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Ganancia más alta que elige la ganancia automática.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Brillo medio, como fracción de la escala completa, que buscan las funciones automáticas. Valor de coma flotante de 0.1 a 0.9.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Brillo objetivo</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Brillo medio, como fracción de la escala completa, que buscan las funciones automáticas.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Elige el canal de color cuyo factor ajusta BalanceRatio. Selección entre: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Selector de canal</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Elige el canal de color cuyo factor ajusta BalanceRatio.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Factor por el que se multiplica el canal elegido para el balance de blancos. Valor de coma flotante.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Factor de balance</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Factor por el que se multiplica el canal elegido para el balance de blancos.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Equilibra los canales de color para que el gris se vea gris. Selección entre: Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Equilibra los canales de color para que el gris se vea gris.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Elige el nivel de negro que ajusta BlackLevel. Selección entre: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Selector de nivel de negro</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Elige el nivel de negro que ajusta BlackLevel.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Valor que se suma a cada píxel; aclara las zonas oscuras. Valor de coma flotante de 0 a 255 (en DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Valor que se suma a cada píxel; aclara las zonas oscuras.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Datos adicionales añadidos a cada imagen. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Datos chunk</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Datos adicionales añadidos a cada imagen.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Tiempo de exposición con el que se tomó esta imagen. Valor de coma flotante de -1.79769e+308 a 1.79769e+308. Solo lectura.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Tiempo de exposición (chunk)</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Tiempo de exposición con el que se tomó esta imagen.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Número correlativo de la imagen, tomado de los datos chunk. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>ID de fotograma (chunk)</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Número correlativo de la imagen, tomado de los datos chunk.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Ganancia con la que se tomó esta imagen. Valor de coma flotante de -1.79769e+308 a 1.79769e+308. Solo lectura.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Ganancia (chunk)</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Ganancia con la que se tomó esta imagen.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Añade a cada imagen el ID de fotograma, la marca de tiempo, la exposición y la ganancia. Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Modo chunk activo</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Añade a cada imagen el ID de fotograma, la marca de tiempo, la exposición y la ganancia.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Momento en que se tomó la imagen, según los datos chunk. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Marca de tiempo (chunk)</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Momento en que se tomó la imagen, según los datos chunk.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Gira el tono del color elegido. Valor de coma flotante de -4 a 4.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Ajuste de tono</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Gira el tono del color elegido.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Aumenta o reduce la saturación del color elegido. Valor de coma flotante de 0 a 4.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Ajuste de saturación</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Aumenta o reduce la saturación del color elegido.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Elige el color cuyo tono y saturación se ajustan. Selección entre: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Selector de ajuste de color</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Elige el color cuyo tono y saturación se ajustan.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Emulación: escena de carta de colores y procesamiento de color de la cámara emulada. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Calibración de color</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Emulación: escena de carta de colores y procesamiento de color de la cámara emulada.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Elige el elemento de la matriz de color que ajusta ColorTransformationValue. Selección entre 9 valores, entre ellos Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Selector de elemento de matriz</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Elige el elemento de la matriz de color que ajusta ColorTransformationValue.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Valor del elemento elegido de la matriz que mezcla los canales de color. Valor de coma flotante de -8 a 8.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Valor de transformación</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Valor del elemento elegido de la matriz que mezcla los canales de color.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Bytes del descriptor que necesita el descompresor; 0 sin compresión. Número entero de 0 a 4294967295, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Tamaño del descriptor</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Bytes del descriptor que necesita el descompresor; 0 sin compresión.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Descripción de la compresión con la que el visor descomprime las imágenes. Bloque de bytes sin procesar que se lee o escribe completo. Solo lectura.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Descriptor de compresión</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Descripción de la compresión con la que el visor descomprime las imágenes.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Método que calcula una imagen en color a partir del patrón Bayer. Selección entre: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Modo de interpolación</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Método que calcula una imagen en color a partir del patrón Bayer.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Versión del procesamiento de color de la cámara; el calibrador de color la comprueba. Número entero de 0 a 4294967295, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Versión de la canalización de color</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Versión del procesamiento de color de la cámara; el calibrador de color la comprueba.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Identidad de la cámara y su reinicio. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Control del dispositivo</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identidad de la cámara y su reinicio.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Versión del firmware; una actualización de firmware la cambia. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Versión del firmware; una actualización de firmware la cambia.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Reinicia la cámara; después hay que abrirla de nuevo. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Reinicia la cámara; después hay que abrirla de nuevo.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Versión principal de la convención de nombres que sigue la cámara. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>Versión principal de SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Versión principal de la convención de nombres que sigue la cámara.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Versión secundaria de la convención de nombres que sigue la cámara. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>Versión secundaria de SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Versión secundaria de la convención de nombres que sigue la cámara.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Subversión de la convención de nombres que sigue la cámara. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>Subversión de SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Subversión de la convención de nombres que sigue la cámara.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Número de serie que distingue esta cámara de las demás. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Número de serie que distingue esta cámara de las demás.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Tipo de enlace por el que se llega al dispositivo, como GigE Vision o USB3 Vision. Selección entre: GigEVision, CoaXPress, USB3Vision, Custom. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Tipo de capa de transporte</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Tipo de enlace por el que se llega al dispositivo, como GigE Vision o USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Nombre libre que la cámara guarda para sí misma. Valor de texto.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Nombre libre que la cámara guarda para sí misma.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nombre del fabricante tal como lo indica la cámara. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nombre del fabricante</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nombre del fabricante tal como lo indica la cámara.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Emulación: la imagen de prueba o una carta de 24 parches vista a través del procesamiento de color. Selección entre: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Escena de color emulada</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Emulación: la imagen de prueba o una carta de 24 parches vista a través del procesamiento de color.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Emulación: posición del anillo de enfoque; en 50 el objetivo está nítido. Valor de coma flotante de 0 a 100.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Enfoque emulado</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Emulación: posición del anillo de enfoque; en 50 el objetivo está nítido.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Emulación: fotogramas por mil que se pierden y llegan como fallidos. Número entero de 0 a 1000, en pasos de 1.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Pérdida de fotogramas emulada</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Emulación: fotogramas por mil que se pierden y llegan como fallidos.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Emulación: desviación típica del ruido en la escena de la carta, en pasos de 8 bits. Valor de coma flotante de 0 a 20 (en DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Ruido emulado</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Emulación: desviación típica del ruido en la escena de la carta, en pasos de 8 bits.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Emulación: lo que ve la cámara: imagen de prueba, campo uniforme u objetivo de enfoque. Selección entre: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Escena emulada</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Emulación: lo que ve la cámara: imagen de prueba, campo uniforme u objetivo de enfoque.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Emulación: parte de la luz que se pierde en las esquinas por caída del objetivo. Valor de coma flotante de 0 a 0.9.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Viñeteado emulado</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Emulación: parte de la luz que se pierde en las esquinas por caída del objetivo.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Ajustes que solo tiene la cámara emulada. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulación</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Ajustes que solo tiene la cámara emulada.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Ajusta Modo de adquisición a «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Ajusta Modo de adquisición a «MultiFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Ajusta Modo de adquisición a «SingleFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Ajusta Selector de canal a «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Ajusta Selector de canal a «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Ajusta Selector de canal a «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Ajusta Balance de blancos automático a «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Ajusta Balance de blancos automático a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Ajusta Balance de blancos automático a «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Ajusta Selector de nivel de negro a «All».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Cyan».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Magenta».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Ajusta Selector de ajuste de color a «Yellow».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain00».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain01».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain02».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain10».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain11».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain12».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain20».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain21».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Ajusta Selector de elemento de matriz a «Gain22».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Ajusta Modo de interpolación a «Advanced».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Ajusta Modo de interpolación a «Simple».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Ajusta Tipo de capa de transporte a «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Ajusta Tipo de capa de transporte a «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Ajusta Tipo de capa de transporte a «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Ajusta Tipo de capa de transporte a «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Ajusta Escena de color emulada a «ColorChart».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Ajusta Escena de color emulada a «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Ajusta Escena emulada a «FlatField».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Ajusta Escena emulada a «FocusTarget».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Ajusta Escena emulada a «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Ajusta Exposición automática a «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Ajusta Exposición automática a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Ajusta Exposición automática a «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Ajusta Modo de apertura a «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Ajusta Modo de apertura a «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Ajusta Modo de apertura a «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Ajusta Operación de archivo a «Close».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Ajusta Operación de archivo a «Delete».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Ajusta Operación de archivo a «Open».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Ajusta Operación de archivo a «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Ajusta Operación de archivo a «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Ajusta Estado de la operación a «Failure».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Ajusta Estado de la operación a «Success».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Ajusta Selector de archivo a «Firmware».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Ajusta Selector de archivo a «Shadefix».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Ajusta Selector de archivo a «UserData».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Ajusta Ganancia automática a «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Ajusta Ganancia automática a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Ajusta Ganancia automática a «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Ajusta Selector de ganancia a «All».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Ajusta Modo de compresión a «Lossless».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Ajusta Modo de compresión a «Lossy».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Ajusta Modo de compresión a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Ajusta Selector de LUT a «Luminance».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Ajusta Preajuste de fuente de luz a «Daylight5000K».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Ajusta Preajuste de fuente de luz a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerBG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «BayerRG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono10Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «YCbCr422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Ajusta Formato de píxel a «YUV422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Ajusta Formato de píxel a «YUV422_8_UYVY».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Ajusta Modo de corrección a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Ajusta Modo de corrección a «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Ajusta Imagen de prueba a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Ajusta Imagen de prueba a «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Ajusta Imagen de prueba a «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Ajusta Rango tonal automático a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Ajusta Rango tonal automático a «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Ajusta Rango tonal a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Ajusta Rango tonal a «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Ajusta Modo de disparo a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Ajusta Modo de disparo a «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Ajusta Selector de disparador a «FrameStart».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Ajusta Fuente de disparo a «Action1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Ajusta Fuente de disparo a «Line1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Ajusta Fuente de disparo a «Software».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Ajusta Conjunto predeterminado a «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Ajusta Conjunto predeterminado a «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Ajusta Conjunto predeterminado a «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Ajusta Conjunto predeterminado a «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Ajusta Selector de conjunto de usuario a «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Ajusta Selector de conjunto de usuario a «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Ajusta Selector de conjunto de usuario a «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Ajusta Selector de conjunto de usuario a «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Ajusta Modo de contraste a «Linear».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Ajusta Modo de contraste a «SCurve».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Ajusta el tiempo de exposición hacia el brillo objetivo, una vez o de forma continua. Selección entre: Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Ajusta el tiempo de exposición hacia el brillo objetivo, una vez o de forma continua.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Tiempo durante el que los píxeles captan luz; tiempos largos aclaran la imagen. Valor de coma flotante (en µs).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Tiempo durante el que los píxeles captan luz; tiempos largos aclaran la imagen.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Búfer por el que pasan los datos de cada lectura y escritura. Bloque de bytes sin procesar que se lee o escribe completo.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>Búfer de acceso</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Búfer por el que pasan los datos de cada lectura y escritura.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Lectura y escritura de los archivos que guarda la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>Acceso a archivos</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Lectura y escritura de los archivos que guarda la cámara.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Número de bytes de la siguiente lectura o escritura. Número entero de 0 a 1024 (en B), en pasos de 1.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>Longitud de acceso</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Número de bytes de la siguiente lectura o escritura.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Posición del archivo donde empieza la siguiente lectura o escritura. Número entero de 0 a 16777216 (en B), en pasos de 1.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>Desplazamiento de acceso</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Posición del archivo donde empieza la siguiente lectura o escritura.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Si el archivo se abre para leer o para escribir. Selección entre: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>Modo de apertura</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Si el archivo se abre para leer o para escribir.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Ejecuta la operación elegida sobre el archivo elegido. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>Ejecutar operación</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Ejecuta la operación elegida sobre el archivo elegido.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Número de bytes que leyó o escribió la última operación. Número entero de 0 a 4294967295, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>Resultado de la operación</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Número de bytes que leyó o escribió la última operación.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Operación que ejecuta FileOperationExecute: abrir, leer, escribir, cerrar o borrar. Selección entre: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>Operación de archivo</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Operación que ejecuta FileOperationExecute: abrir, leer, escribir, cerrar o borrar.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Resultado de la última operación: éxito o fallo. Selección entre: Success, Failure. Solo lectura.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>Estado de la operación</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Resultado de la última operación: éxito o fallo.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Archivo de la cámara sobre el que actúan las operaciones. Selección entre: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>Selector de archivo</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>Archivo de la cámara sobre el que actúan las operaciones.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Tamaño del archivo elegido en bytes. Número entero de 0 a 4294967295, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Tamaño del archivo elegido en bytes.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Añade ganancia cuando la exposición sola no alcanza el brillo objetivo. Selección entre: Off, Continuous, Once.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Ganancia automática</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Añade ganancia cuando la exposición sola no alcanza el brillo objetivo.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Elige la ganancia que ajusta Gain. Selección entre: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Selector de ganancia</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Elige la ganancia que ajusta Gain.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Amplifica la señal de imagen; valores altos aclaran la imagen y aumentan el ruido. Valor de coma flotante (en dB).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Amplifica la señal de imagen; valores altos aclaran la imagen y aumentan el ruido.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Curva la respuesta de brillo: menos de 1 aclara los tonos medios, más de 1 los oscurece. Valor de coma flotante.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Curva la respuesta de brillo: menos de 1 aclara los tonos medios, más de 1 los oscurece.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Alto de la imagen entregada; junto con OffsetY elige las filas que se leen. Valor entero.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Alto de la imagen entregada; junto con OffsetY elige las filas que se leen.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Compresión de las imágenes en su camino desde la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Compresión de imagen</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Compresión de las imágenes en su camino desde la cámara.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Tipo de compresión; el visor descomprime las imágenes antes de mostrarlas. Selección entre: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Modo de compresión</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Tipo de compresión; el visor descomprime las imágenes antes de mostrarlas.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Tamaño comprimido máximo en porcentaje de la imagen; los mayores van sin comprimir. Valor de coma flotante de 1 a 100 (en %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Relación de compresión</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Tamaño comprimido máximo en porcentaje de la imagen; los mayores van sin comprimir.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Tamaño, posición y formato de píxel de la imagen. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Tamaño, posición y formato de píxel de la imagen.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Aplica la tabla de consulta de luminancia (emulación: una curva de contraste). Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>Activar LUT</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Aplica la tabla de consulta de luminancia (emulación: una curva de contraste).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Elige la tabla de consulta a la que se aplican los ajustes LUT. Selección entre: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>Selector de LUT</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Elige la tabla de consulta a la que se aplican los ajustes LUT.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Corrección de color para una fuente conocida, como luz diurna de 5000 K. Selección entre: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Preajuste de fuente de luz</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Corrección de color para una fuente conocida, como luz diurna de 5000 K.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Primera columna del sensor que se lee, contada desde la izquierda. Número entero de 0 a 0, en pasos de 8.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Primera columna del sensor que se lee, contada desde la izquierda.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Primera fila del sensor que se lee, contada desde arriba. Valor entero.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Primera fila del sensor que se lee, contada desde arriba.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Emulación: escena, caída en bordes y foco de la óptica emulada. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Emulación óptica</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Emulación: escena, caída en bordes y foco de la óptica emulada.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Bytes de un búfer para una imagen con los ajustes actuales. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Tamaño de carga útil</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes de un búfer para una imagen con los ajustes actuales.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Estructura de cada píxel de la imagen entregada: color, patrón Bayer y profundidad de bits. Selección entre 41 valores, entre ellos Mono8, Mono10, Mono10p, Mono12, Mono12p, Mono16.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Estructura de cada píxel de la imagen entregada: color, patrón Bayer y profundidad de bits.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Velocidad de fotogramas que resulta de la exposición, el tamaño y el límite. Valor de coma flotante de -1.79769e+308 a 1.79769e+308. Solo lectura.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Velocidad resultante</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Velocidad de fotogramas que resulta de la exposición, el tamaño y el límite.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Número de filas de píxeles de todo el sensor. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Alto del sensor</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Número de filas de píxeles de todo el sensor.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Número de columnas de píxeles de todo el sensor. Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Ancho del sensor</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Número de columnas de píxeles de todo el sensor.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Corrección de la caída de brillo hacia las esquinas. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Corrección de viñeteado</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Corrección de la caída de brillo hacia las esquinas.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Carga la tabla de corrección del archivo de cámara «Shadefix». Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Cargar corrección</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Carga la tabla de corrección del archivo de cámara «Shadefix».</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Activado aplica la tabla de corrección cargada a cada imagen. Selección entre: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Modo de corrección</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>Activado aplica la tabla de corrección cargada a cada imagen.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Elige una imagen de prueba que la cámara envía en lugar de la del sensor. Selección entre: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Imagen de prueba</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Elige una imagen de prueba que la cámara envía en lugar de la del sensor.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Ajusta una vez el rango tonal a la imagen actual. Selección entre: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Rango tonal automático</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Ajusta una vez el rango tonal a la imagen actual.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Activa o desactiva el ajuste del rango tonal. Selección entre: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Rango tonal</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Activa o desactiva el ajuste del rango tonal.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Ajustes del enlace entre cámara y ordenador. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Capa de transporte</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Ajustes del enlace entre cámara y ordenador.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Si está activado, cada fotograma empieza solo con un disparo. Selección entre: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Si está activado, cada fotograma empieza solo con un disparo.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Elige el disparador al que se aplican los demás ajustes. Selección entre: FrameStart.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Selector de disparador</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Elige el disparador al que se aplican los demás ajustes.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Activa una vez el disparador elegido desde el software. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Disparo por software</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Activa una vez el disparador elegido desde el software.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Señal que activa el disparador elegido. Selección entre: Software, Action1, Line1.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Fuente de disparo</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Señal que activa el disparador elegido.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Conjunto que la cámara carga al encenderse. Selección entre: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>Conjunto predeterminado</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Conjunto que la cámara carga al encenderse.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Carga en la cámara los ajustes del conjunto elegido. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>Cargar conjunto</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Carga en la cámara los ajustes del conjunto elegido.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Guarda los ajustes actuales en el conjunto elegido. Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>Guardar conjunto</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Guarda los ajustes actuales en el conjunto elegido.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Elige el conjunto de ajustes sobre el que actúan cargar y guardar. Selección entre: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>Selector de conjunto de usuario</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Elige el conjunto de ajustes sobre el que actúan cargar y guardar.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Forma de la curva de contraste: lineal o en S. Selección entre: SCurve, Linear.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Modo de contraste</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Forma de la curva de contraste: lineal o en S.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Ancho de la imagen entregada; junto con OffsetX elige las columnas que se leen. Valor entero.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Ancho de la imagen entregada; junto con OffsetX elige las columnas que se leen.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Tipo enumerado de C++</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Valor enumerado de C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Código de ejemplo en C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Nombre del nodo</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Valores posibles</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Nombre simbólico</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Identidad de la cámara y su reinicio. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Control del dispositivo</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Identidad de la cámara y su reinicio.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Identificador con el que la capa de transporte lista el dispositivo. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identificador con el que la capa de transporte lista el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Datos con los que la capa de transporte conoce el dispositivo. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Datos con los que la capa de transporte conoce el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Número de serie que distingue esta cámara de las demás. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Número de serie que distingue esta cámara de las demás.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Tipo de enlace por el que se llega al dispositivo, como GigE Vision o USB3 Vision. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Tipo de capa de transporte</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Tipo de enlace por el que se llega al dispositivo, como GigE Vision o USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nombre del fabricante tal como lo indica la cámara. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nombre del fabricante</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nombre del fabricante tal como lo indica la cámara.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>Curva la respuesta de brillo: menos de 1 aclara los tonos medios, más de 1 los oscurece. Valor de coma flotante de 0.1 a 10.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Curva la respuesta de brillo: menos de 1 aclara los tonos medios, más de 1 los oscurece.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceID_Description</source>
        <translation>Identificador con el que la capa de transporte lista el dispositivo. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Identificador con el que la capa de transporte lista el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Modelo de la cámara; los enlaces de documentación dependen de él.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Número de serie que distingue esta cámara de las demás. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Número de serie que distingue esta cámara de las demás.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Nombre del fabricante tal como lo indica la cámara. Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Nombre del fabricante</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Nombre del fabricante tal como lo indica la cámara.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Ajustes que solo tiene la cámara emulada. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Emulación</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Ajustes que solo tiene la cámara emulada.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Número de búferes que el flujo prepara para las imágenes entrantes. Valor entero.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Máx. número de búferes</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Número de búferes que el flujo prepara para las imágenes entrantes.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Bytes de un búfer para una imagen con los ajustes actuales. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Tamaño de carga útil</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Bytes de un búfer para una imagen con los ajustes actuales.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Todas las categorías de la cámara. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Todas las categorías de la cámara.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Fotogramas descartados porque no había búfer listo. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Faltas de búfer</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Fotogramas descartados porque no había búfer listo.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Búferes que llegaron con error, por ejemplo incompletos. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Búferes fallidos</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Búferes que llegaron con error, por ejemplo incompletos.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Búferes entregados desde que se abrió el flujo. Número entero de 0 a 9.22337e+18, en pasos de 1. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Total de búferes</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Búferes entregados desde que se abrió el flujo.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Contadores del flujo de imágenes desde su apertura. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Contadores del flujo de imágenes desde su apertura.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Datos del flujo de imágenes del dispositivo. Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Información del flujo</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Datos del flujo de imágenes del dispositivo.</translation>
    </message>
</context>
</TS>
