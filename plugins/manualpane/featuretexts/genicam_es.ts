<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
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
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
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
        <translation>Valor de coma flotante (en Hz).</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <source>ActionControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Comandos de acción</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Claves y grupos a los que la cámara atiende en los comandos de acción.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Clave de dispositivo de acción</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Clave que debe llevar un comando de acción para que la cámara lo ejecute.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Clave de grupo de acción</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Grupo al que pertenece la cámara para la acción elegida.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Máscara de grupo de acción</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Máscara de bits con la que se compara el grupo de un comando.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Selector de acción</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Elige la acción cuya clave de grupo y máscara se ajustan.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en µs).</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en µs).</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>AutoFunctionProfile_Description</source>
        <translation>Selección entre: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Perfil de funciones automáticas</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>Cómo evitan las funciones automáticas el parpadeo de la luz de red: desactivado, automático, 50 Hz o 60 Hz.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Valor de coma flotante de {min} a {max} (en dB).</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en dB).</translation>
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
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Selección entre: Red, Green, Blue.</translation>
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
        <translation>Valor de coma flotante.</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <translation>Selección entre: All.</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en DN).</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}. Solo lectura.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}. Solo lectura.</translation>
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
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Selección entre: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Selección entre 9 valores, entre ellos Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Bloque de bytes sin procesar que se lee o escribe completo. Solo lectura.</translation>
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
        <translation>Selección entre: Simple, Advanced.</translation>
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
        <source>DeviceCharacterSet_Description</source>
        <translation>Selección entre: UTF8. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Juego de caracteres en que la cámara guarda sus textos.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>Versión principal de GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Versión principal del protocolo de control que usa la cámara.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>Versión secundaria de GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Versión secundaria del protocolo de control que usa la cámara.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Selector de enlace</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Elige el enlace de la cámara al que se aplican los ajustes.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Número entero de {min} a {max} (en B/s), en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Velocidad del enlace</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Emulación: velocidad del enlace USB.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Selección entre: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Modo de límite de caudal</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Limita el ancho de banda que ocupa el flujo de la cámara.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Valor entero (en B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Límite de caudal</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Ancho de banda del flujo mientras el límite está activo; lo ajusta el gestor de ancho de banda.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Versión principal del esquema</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Versión principal del esquema del archivo de descripción de la cámara.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Versión secundaria del esquema</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Versión secundaria del esquema del archivo de descripción.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Versión principal del XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Versión principal del archivo de descripción del que salen las funciones.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Versión secundaria del XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Versión secundaria del archivo de descripción.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Subversión del XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Subversión del archivo de descripción.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Información del fabricante</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Datos adicionales del fabricante sobre el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Selección entre: Little, Big. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Orden de bytes de registros</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Orden en que la cámara guarda los bytes de sus registros.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <source>DeviceScanType_Description</source>
        <translation>Selección entre: Areascan, Linescan. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Tipo de escaneo</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Si el sensor capta un área o una línea.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <translation>Selección entre: GigEVision, CoaXPress, USB3Vision, Custom. Solo lectura.</translation>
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
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Versión principal del transporte</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Versión principal del estándar de transferencia de la cámara.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Versión secundaria del transporte</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Versión secundaria del estándar de transferencia.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Subversión del transporte</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Subversión del estándar de transferencia.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Valor de texto.</translation>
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
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceVersion_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Versión del dispositivo</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Versión de la cámara tal como la indica.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Selección entre: TestImage, ColorChart.</translation>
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
        <source>EmulatedFallOff_Description</source>
        <translation>Selección entre: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Caída emulada</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Emulación: si la caída se reparte desde el centro o se concentra bruscamente en las esquinas.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en DN).</translation>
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
        <translation>Selección entre: TestImage, FlatField, FocusTarget.</translation>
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
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Pérdida de paquetes emulada</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Emulación: paquetes por mil perdidos en el primer envío; los reenviados llegan.</translation>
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
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Ajusta Perfil de funciones automáticas a «AntiFlicker50Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Ajusta Perfil de funciones automáticas a «AntiFlicker60Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Ajusta Perfil de funciones automáticas a «AntiFlickerAuto».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Ajusta Perfil de funciones automáticas a «AntiFlickerOff».</translation>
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
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Ajusta Juego de caracteres a «UTF8».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Ajusta Modo de límite de caudal a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Ajusta Modo de límite de caudal a «On».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Ajusta Orden de bytes de registros a «Big».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Ajusta Orden de bytes de registros a «Little».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Ajusta Tipo de escaneo a «Areascan».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Ajusta Tipo de escaneo a «Linescan».</translation>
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
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Ajusta Caída emulada a «Corners».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Ajusta Caída emulada a «Spread».</translation>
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
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Ajusta Estado IEEE 1588 a «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Ajusta Estado IEEE 1588 a «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Ajusta Estado IEEE 1588 a «Slave».</translation>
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
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Ajusta Tamaño de píxel a «Bpp10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Ajusta Tamaño de píxel a «Bpp12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Ajusta Tamaño de píxel a «Bpp16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Ajusta Tamaño de píxel a «Bpp24».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Ajusta Tamaño de píxel a «Bpp8».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Ajusta Estado PTP a «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Ajusta Estado PTP a «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Ajusta Estado PTP a «Slave».</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Ajusta Selector de placa a «Unknown».</translation>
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
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Ajusta Patrón de prueba a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Ajusta Patrón de prueba a «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Ajusta Patrón de prueba a «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Ajusta Patrón de prueba a «Testimage3».</translation>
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
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Ajusta Selector de disparador a «FrameBurstStart».</translation>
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
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Ajusta Espacio de color a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Ajusta Espacio de color a «sRgb».</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <translation>Valor de coma flotante (en µs).</translation>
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
        <translation>Bloque de bytes sin procesar que se lee o escribe completo.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Número entero de {min} a {max} (en B), en pasos de {inc}.</translation>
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
        <translation>Número entero de {min} a {max} (en B), en pasos de {inc}.</translation>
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
        <translation>Selección entre: Read, Write, ReadWrite.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Selección entre: Open, Close, Read, Write, Delete.</translation>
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
        <translation>Selección entre: Success, Failure. Solo lectura.</translation>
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
        <translation>Selección entre: UserData, Shadefix, Firmware.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <translation>Selección entre: All.</translation>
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
        <translation>Valor de coma flotante (en dB).</translation>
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
        <translation>Valor de coma flotante.</translation>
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
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Tiempo de latido</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Tiempo sin mensajes tras el cual la cámara libera el control.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>Retener datos IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Nombre antiguo: retiene el estado y la desviación del reloj PTP.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Selección entre: Disabled, Master, Slave. Solo lectura.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>Estado IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Nombre antiguo del estado PTP retenido.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Nombre antiguo del interruptor PTP: sincroniza el reloj por PTP.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Número entero de {min} a {max} (en ticks), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Retardo de transmisión</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Espera entre tomar un fotograma y enviarlo; escalona varias cámaras.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Número entero de {min} a {max} (en ticks), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Retardo entre paquetes</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Pausa entre dos paquetes del flujo; reparte el ancho de banda entre cámaras.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Número entero de {min} a {max} (en B), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Tamaño de paquete</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Bytes de un paquete del flujo con cabeceras IP y UDP; paquetes mayores ahorran proceso.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Retener marca de tiempo (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Nombre antiguo: retiene el valor del reloj.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Número entero de {min} a {max} (en Hz), en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Frecuencia de marca de tiempo</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Pulsos del reloj de la cámara por segundo.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Número entero de {min} a {max} (en ticks), en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Valor de marca de tiempo (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Nombre antiguo del valor de reloj retenido.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Alto máximo</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Mayor alto de imagen que permite el desplazamiento actual.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Valor entero.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Selección entre: Off, Lossless, Lossy.</translation>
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
        <translation>Valor de coma flotante de {min} a {max} (en %).</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>ImageProcessingControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Ajustes del procesador de imagen del módulo de cámara.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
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
        <translation>Selección entre: Luminance.</translation>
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
        <translation>Selección entre: Off, Daylight5000K.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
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
        <translation>Valor entero.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Valor máximo de píxel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Valor más alto que puede tomar un píxel en el formato elegido.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Valor mínimo de píxel</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Valor más bajo que puede tomar un píxel en el formato elegido.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <source>PixelSize_Description</source>
        <translation>Selección entre: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. Solo lectura.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Tamaño de píxel</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Bits por píxel en el formato de píxel elegido.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>Control PTP</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Sincronización del reloj de la cámara con un reloj maestro de la red.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>Retener datos PTP</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Retiene el estado y la desviación del reloj PTP para poder leerlos.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>Activar PTP</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Sincroniza el reloj de la cámara por PTP (emulado); necesario para comandos programados.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Número entero de {min} a {max} (en ns), en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>Desviación PTP</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Desviación retenida del reloj de la cámara respecto al maestro.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Selección entre: Disabled, Master, Slave. Solo lectura.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>Estado PTP</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>Estado retenido del reloj PTP, como maestro o esclavo.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Valor de coma flotante de {min} a {max}. Solo lectura.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <translation>Valor entero. Solo lectura.</translation>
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
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Selección entre: Unknown. Solo lectura.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Selector de placa</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Elige la placa del módulo cuyo identificador se lee.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Selección entre: Off, On.</translation>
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
        <source>TLParamsLocked_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>Parámetros de transporte bloqueados</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Bloquea durante la adquisición los ajustes de los que depende la transferencia.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Temporal</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Valores auxiliares del módulo para uso interno.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Selección entre: Off, Testimage1, Testimage2.</translation>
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
        <source>TestPattern_Description</source>
        <translation>Selección entre: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Patrón que genera el procesador en lugar de la imagen del sensor.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Lectura del reloj de la cámara.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Número entero de {min} a {max} (en ticks), en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Valor retenido</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Valor del reloj en la última retención, en pulsos.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Retener marca de tiempo</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Retiene el valor actual del reloj de la cámara.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Selección entre: Off, Once.</translation>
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
        <translation>Selección entre: Off, On.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Selección entre: Off, On.</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <source>UsbDeviceControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>Control de dispositivo USB</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Enlace de la cámara USB con el ordenador.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Selección entre: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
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
        <translation>Selección entre: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <source>VdkBrightness_Description</source>
        <translation>Valor de coma flotante de {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Sube o baja el brillo de la imagen en el procesador.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Centrar X</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Ajusta el desplazamiento horizontal para centrar la imagen en el sensor.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Centrar Y</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Ajusta el desplazamiento vertical para centrar la imagen en el sensor.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Selección entre: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Espacio de color al que el procesador convierte los colores.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Selección entre valores; cuáles, depende de la cámara.</translation>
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
        <source>VdkContrast_Description</source>
        <translation>Valor de coma flotante de {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Aumenta o reduce el contraste de la imagen en el procesador.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Reduce toda la imagen del sensor al tamaño de imagen en lugar de recortarla.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Valor de coma flotante de {min} a {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Realce de nitidez</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>Intensidad con la que el procesador realza los bordes.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Factor de balance (bruto)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Factor del canal elegido en unidades de 1/4096, tal como lo guarda el procesador.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Ajustes para que el blanco se vea neutro.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Ancho máximo</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Mayor ancho de imagen que permite el desplazamiento actual.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Valor entero.</translation>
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
        <source>CommandDuplicationEnable_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Duplicar comandos</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Envía dos veces cada petición de escritura, para enlaces con pérdidas.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Selección entre: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Estado de acceso</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Si el dispositivo está libre o abierto por esta u otra aplicación.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>DeviceDisplayName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Nombre visible del dispositivo</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Nombre con el que se muestra el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Selección entre: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Tratamiento del orden de bytes</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>Cómo trata el productor el orden de bytes de los registros.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Información del fabricante</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Datos adicionales del fabricante sobre el dispositivo.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <translation>Valor de texto. Solo lectura.</translation>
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
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceType_Description</source>
        <translation>Selección entre: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Tipo de enlace por el que el productor llega al dispositivo.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Ajusta Estado de acceso a «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Ajusta Estado de acceso a «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Ajusta Estado de acceso a «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Ajusta Estado de acceso a «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Ajusta Estado de acceso a «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Ajusta Estado de acceso a «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Ajusta Estado de acceso a «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Ajusta Tratamiento del orden de bytes a «Legacy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Ajusta Tratamiento del orden de bytes a «Standard».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Ajusta Tipo de dispositivo a «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Ajusta Notificación de evento a «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Ajusta Notificación de evento a «On».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Ajusta Notificación de evento a «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Ajusta Selector de evento a «DeviceLost».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Ajusta Tipo de productor a «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Ajusta Tipo de productor a «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Ajusta Tipo de productor a «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Ajusta Tipo de productor a «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Ajusta Tipo de productor a «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Ajusta Tipo de productor a «Mixed».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Ajusta Tipo de productor a «USB3Vision».</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Control de eventos</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>Qué eventos notifica el productor.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Evento dispositivo perdido</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Identificador del evento que avisa de que se perdió el dispositivo.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Selección entre: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Notificación de evento</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Activa o desactiva la notificación del evento elegido.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Selección entre: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Selector de evento</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Elige el evento cuya notificación se ajusta.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>Versión principal de convención GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Versión principal de la convención de nombres de las funciones del productor.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>Versión secundaria de convención GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Versión secundaria de la convención de nombres del productor.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>Versión principal de GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Versión principal de la interfaz de productor que ofrece.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>Versión secundaria de GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Versión secundaria de la interfaz de productor.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Tiempo de latido</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Tiempo tras el cual la cámara abandona una aplicación sin señales de vida.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nombre visible de la interfaz</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nombre con el que se muestra la interfaz.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Lista de interfaces</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>Las interfaces que conoce el productor.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID de interfaz</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identificador de la interfaz, único dentro del productor.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Selector de interfaz</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Elige la interfaz cuyos datos se muestran.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Actualizar lista de interfaces</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Busca de nuevo las interfaces y renueva la lista.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Reintentos de lectura</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>Cuántas veces se reenvía una lectura tras agotar el tiempo.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Reintentos de escritura</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>Cuántas veces se reenvía una escritura tras agotar el tiempo.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Tiempo de lectura</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Espera a la confirmación de una petición de lectura.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>StreamEnumeration_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Lista de flujos</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>Los flujos de imágenes que ofrece el dispositivo.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID del flujo</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identificador del flujo de imágenes, único para este dispositivo.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Selector de flujo</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Elige el flujo cuyos datos se muestran.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Datos del productor cargado.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>Nombre visible del productor</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Nombre con el que se muestra el productor.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>Nombre de archivo del productor</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>Nombre de archivo de la biblioteca del productor cargada.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>ID del productor</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Identificador único del productor.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>Modelo del productor</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Nombre que distingue este tipo de productor de otros.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>Ruta del productor</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Ruta completa de la biblioteca del productor cargada.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Selección entre: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. Solo lectura.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>Tipo de productor</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Tipo de enlace que atiende el productor.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>Fabricante del productor</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Fabricante del productor.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>Versión del productor</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Texto de versión del productor.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Tiempo de escritura</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Espera a la confirmación de una petición de escritura.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Desplazamiento adicional</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Desplazamiento extra a la izquierda de muestras de 16 bits alineadas al LSB.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Ajusta Tratamiento de bordes a «Extend».</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Ajusta Tratamiento de bordes a «SetZero».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Ajusta Conversión monocromo a «Gamma».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Ajusta Conversión monocromo a «Truncate».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Ajusta Alineación de bits de salida a «LsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Ajusta Alineación de bits de salida a «MsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Ajusta Orientación de salida a «BottomUp».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Ajusta Orientación de salida a «TopDown».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Ajusta Orientación de salida a «Unchanged».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «BGRa8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «RGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Ajusta Formato de píxel de salida a «RGBa8».</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Valor de coma flotante de {min} a {max}.</translation>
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
        <source>ImageFormatConverter_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Conversor de formato</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Ajustes de la conversión de imágenes de cámara en imágenes visualizables.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Selección entre: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Tratamiento de bordes</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>Qué hace la interpolación de color con los píxeles exteriores sin vecinos.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Selección entre: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Conversión monocromo</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>Cómo se convierten muestras de otra profundidad en muestras de 8 bits.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Selección entre: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Alineación de bits de salida</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Posición de los bits significativos en muestras de 16 bits.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Selección entre: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Orientación de salida</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Orden de filas de las imágenes convertidas: sin cambios o invertido.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Número entero de {min} a {max} (en B), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Relleno de fila</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Bytes añadidos tras cada fila de una imagen convertida.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Selección entre: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Formato de píxel de salida</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Formato de píxel de las imágenes convertidas.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>DeviceAccessStatus_Description</source>
        <translation>Selección entre: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Estado de acceso</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Si el dispositivo está libre o abierto por esta u otra aplicación.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>Los dispositivos encontrados en esta interfaz.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceSelector_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Selector de dispositivo</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Elige el dispositivo de esta interfaz cuyos datos se muestran.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Versión principal del transporte</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Versión principal del estándar de transferencia de la cámara.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Versión secundaria del transporte</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Versión secundaria del estándar de transferencia.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Actualizar lista de dispositivos</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Busca de nuevo los dispositivos de esta interfaz.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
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
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Ajusta Estado de acceso a «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Ajusta Estado de acceso a «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Ajusta Estado de acceso a «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Ajusta Estado de acceso a «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Ajusta Estado de acceso a «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Ajusta Estado de acceso a «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Ajusta Estado de acceso a «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Ajusta Tipo de interfaz a «USB3Vision».</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>Dirección IP del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>Dirección IP del dispositivo elegido.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>Dirección MAC del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>Dirección MAC del dispositivo elegido.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Valor entero. Solo lectura.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Máscara de subred del dispositivo</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Máscara de subred del dispositivo elegido.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Nombre visible de la interfaz</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Nombre con el que se muestra la interfaz.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID de interfaz</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Identificador de la interfaz, único dentro del productor.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Información de la interfaz</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Datos de esta interfaz.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Versión principal de la interfaz</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Versión principal del estándar de transferencia de la interfaz.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Versión secundaria de la interfaz</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Versión secundaria del estándar de transferencia de la interfaz.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Selección entre: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Solo lectura.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Tipo de enlace que atiende esta interfaz.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Anunciar búferes en cualquier momento</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Permite anunciar búferes durante la adquisición.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Propiedades automáticas de búfer</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Deja que el productor elija el tamaño y la alineación de los búferes.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Control de búferes</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Ajustes de los búferes del flujo en el productor.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Gestión de búferes</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>Cuántos búferes usa el flujo y de qué tamaño.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Fotogramas perdidos emulados</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Emulación: fotogramas por mil que el ordenador no recibe.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Resincronización emulada</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Emulación: el ordenador resincroniza el flujo una vez.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Solicitar reenvío</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Pide de nuevo a la cámara los paquetes perdidos si puede reenviarlos.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Ajusta Modo de gestión de búferes a «OldestFirst».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Ajusta Tipo de flujo a «USB3Vision».</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Tamaño máx. de búfer</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Mayor tamaño de búfer que acepta el flujo.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Valor entero.</translation>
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
        <source>MaxTransferSize_Description</source>
        <translation>Número entero de {min} a {max} (en B), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Tamaño máx. de transferencia</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Mayor transferencia de datos USB individual.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Tiempo de paquete</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>Un búfer que no recibe nada durante este tiempo se cierra.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <source>ProbePacketSize_Description</source>
        <translation>Comando: al ejecutarlo la acción se inicia de inmediato; no tiene valor.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Sondear tamaño de paquete</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Busca el mayor tamaño de paquete que admite la red y lo ajusta.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Número entero de {min} a {max} (en ms), en pasos de {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Tiempo de reenvío</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Espera a los paquetes reenviados antes de volver a pedir o abandonar el búfer.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Paquetes fallidos</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Paquetes que faltaron en búferes entregados incompletos.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Paquetes malformados</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Paquetes del flujo malformados o ajenos descartados.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Fotogramas de los que no llegó ningún paquete.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Paquetes reenviados</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Paquetes que se volvieron a pedir.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Peticiones de reenvío</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Peticiones de paquetes perdidos enviadas.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Resincronizaciones</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Reinicios del contador de fotogramas de la cámara.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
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
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Total de paquetes</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Paquetes del flujo aceptados.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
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
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Mínimo de búferes</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Menor número de búferes que deben anunciarse antes de empezar.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Búferes anunciados</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Número de búferes anunciados.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Alineación de búfer</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Alineación del inicio de los búferes en memoria, en bytes.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Selección entre: OldestFirst. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Modo de gestión de búferes</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Orden en que se entregan los búferes llenos.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Fotogramas entregados</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Fotogramas entregados desde el último inicio.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Valor de texto. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID del flujo</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Identificador del flujo de imágenes, único para este dispositivo.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Información del flujo</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Datos del flujo de imágenes del dispositivo.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Búferes de entrada</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Búferes que esperan datos de imagen.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Interruptor: marcado significa activado, sin marcar desactivado. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Captura en curso</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Si la adquisición en el productor está en marcha.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Fotogramas perdidos por no haber búfer listo.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Búferes de salida</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Búferes llenos que esperan ser recogidos.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Categoría que agrupa funciones relacionadas en el árbol de funciones.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Parámetros del flujo</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Ajustes de cómo recibe el ordenador el flujo de imágenes.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Número entero de {min} a {max}, en pasos de {inc}. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Fotogramas iniciados</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Fotogramas que el productor empezó a recibir.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Selección entre: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Solo lectura.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Tipo de flujo</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Tipo de enlace por el que llega el flujo.</translation>
    </message>
</context>
</TS>
