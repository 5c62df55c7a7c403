<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>Число буферов</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>Буферы, которые обработчик событий держит для событий камеры.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>Управление съёмкой</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>Запуск, остановка, частота кадров, экспозиция и триггеры съёмки.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>Число кадров одной съёмки в режиме MultiFrame.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>Ограничение частоты</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>Ограничивает частоту кадров значением AcquisitionFrameRate, если включено.</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>Число с плавающей точкой (в Гц).</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>Наибольшая частота кадров, пока ограничение включено.</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>Режим съёмки</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>Определяет, сколько кадров даёт один запуск и когда съёмка заканчивается.</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>Начать съёмку</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>Запускает съёмку; после этого камера выдаёт кадры.</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>Остановить съёмку</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>Завершает съёмку после текущего кадра.</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>Команды действий</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>Ключи и группы, на которые камера реагирует в командах действий.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>Ключ устройства действия</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>Ключ, который должна нести команда действия, чтобы камера её выполнила.</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>Ключ группы действия</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>Группа, к которой камера относится для выбранного действия.</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>Маска группы действия</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>Битовая маска, с которой сравнивается группа команды.</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>Выбор действия</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>Выбирает действие, для которого задаются ключ группы и маска.</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>Аналоговое управление</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>Усиление, уровень чёрного и гамма сигнала изображения.</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в мкс).</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>Нижний предел экспозиции</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>Самое короткое время экспозиции, которое выбирает автоэкспозиция.</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в мкс).</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>Верхний предел экспозиции</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>Самое длинное время экспозиции, которое выбирает автоэкспозиция.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>Автофункции</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>Цели и пределы автоматической экспозиции и усиления.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>Выбор из: AntiFlickerOff, AntiFlickerAuto, AntiFlicker50Hz, AntiFlicker60Hz.</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>Профиль автофункций</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>Как автофункции избегают мерцания сетевого освещения: выкл., авто, 50 Гц или 60 Гц.</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в дБ).</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>Нижний предел усиления</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>Наименьшее усиление, которое выбирает автоусиление.</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в дБ).</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>Верхний предел усиления</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>Наибольшее усиление, которое выбирает автоусиление.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>Целевая яркость</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>Средняя яркость в долях полной шкалы, к которой стремятся автофункции.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>Выбор из: Red, Green, Blue.</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>Выбор канала баланса</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>Выбирает цветовой канал, множитель которого задаёт BalanceRatio.</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>Число с плавающей точкой.</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>Коэффициент баланса</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>Множитель выбранного цветового канала для баланса белого.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>Выравнивает цветовые каналы, чтобы серый выглядел серым.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>Выбор из: All.</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>Выбор уровня чёрного</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>Выбирает уровень чёрного, который задаёт BlackLevel.</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в DN).</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>Значение, добавляемое к каждому пикселю; поднимает тёмные участки.</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>Данные chunk</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>Дополнительные данные, добавляемые к каждому изображению.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}. Только для чтения.</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>Экспозиция (chunk)</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>Время экспозиции, с которым снято это изображение.</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>Номер кадра (chunk)</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>Порядковый номер изображения из добавленных данных chunk.</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}. Только для чтения.</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>Усиление (chunk)</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>Усиление, с которым снято это изображение.</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>Режим chunk</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>Добавляет к каждому изображению номер кадра, метку времени, экспозицию и усиление.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>Метка времени (chunk)</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>Момент съёмки изображения из данных chunk.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>Коррекция оттенка</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>Поворачивает оттенок выбранного цвета.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>Коррекция насыщенности</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>Усиливает или ослабляет насыщенность выбранного цвета.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>Выбор из: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>Выбор корректируемого цвета</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>Выбирает цвет, у которого настраиваются оттенок и насыщенность.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>Калибровка цвета</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>Эмуляция: сцена с цветовой таблицей и обработка цвета эмулированной камеры.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>Выбор из 9 значений, среди них Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>Выбор элемента матрицы</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>Выбирает элемент цветовой матрицы, который задаёт ColorTransformationValue.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>Значение преобразования</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>Значение выбранного элемента матрицы, смешивающей цветовые каналы.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>Размер дескриптора</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>Байты дескриптора, нужного распаковщику; 0 без сжатия.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>Блок необработанных байтов, читаемый или записываемый целиком. Только для чтения.</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>Дескриптор сжатия</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>Описание сжатия, по которому программа распаковывает изображения.</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>Выбор из: Simple, Advanced.</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>Режим демозаики</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>Способ получения цветного изображения из шаблона Байера.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>Выбор из: UTF8. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>Набор символов</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>Кодировка, в которой камера хранит свои тексты.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>Версия цветового конвейера</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>Версия обработки цвета в камере; её проверяет калибратор цвета.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Управление устройством</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Сведения о камере и её сброс.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>Версия прошивки; обновление прошивки меняет её.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>Основная версия GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>Основная версия протокола управления камеры.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>Дополнительная версия GenCP</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>Дополнительная версия протокола управления камеры.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>Выбор канала связи</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>Выбирает канал связи камеры для настроек.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>Целое число от {min} до {max} (в B/s) с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>Скорость связи</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>Эмуляция: скорость USB-соединения.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>Выбор из: Off, On.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>Режим ограничения пропускной способности</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>Ограничивает полосу, которую занимает поток камеры.</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>Целое значение (в B/s).</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>Предел пропускной способности</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>Полоса потока при включённом ограничении; её задаёт менеджер полосы.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>Основная версия схемы</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>Основная версия схемы файла описания камеры.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>Дополнительная версия схемы</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>Дополнительная версия схемы файла описания.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>Основная версия XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>Основная версия файла описания, из которого берутся функции камеры.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>Дополнительная версия XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>Дополнительная версия файла описания камеры.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>Подверсия XML</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>Подверсия файла описания камеры.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Сведения производителя</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Дополнительные сведения производителя об устройстве.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Модель камеры; от неё зависят ссылки на документацию.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>Выбор из: Little, Big. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>Порядок байтов регистров</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>Порядок, в котором камера хранит байты регистров.</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>Сброс устройства</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>Перезапускает камеру; после этого её нужно открыть снова.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>Основная версия SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>Основная версия соглашения об именах функций, которому следует камера.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>Дополнительная версия SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>Дополнительная версия соглашения об именах функций.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>Подверсия SFNC</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>Подверсия соглашения об именах функций.</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>Выбор из: Areascan, Linescan. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>Тип развёртки</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>Снимает ли сенсор площадь или строку.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Серийный номер, отличающий эту камеру от других.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Выбор из: GigEVision, CoaXPress, USB3Vision, Custom. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Тип транспортного уровня</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Вид связи с устройством, например GigE Vision или USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Основная версия транспорта</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Основная версия стандарта передачи камеры.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Дополнительная версия транспорта</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Дополнительная версия стандарта передачи.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>Подверсия транспорта</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>Подверсия стандарта передачи.</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>Текстовое значение.</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>Пользовательский ID</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>Произвольное имя, которое камера хранит у себя.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Название производителя, которое сообщает камера.</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>Версия устройства</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>Версия камеры, которую она сообщает.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>Выбор из: TestImage, ColorChart.</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>Эмулируемая цветная сцена</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>Эмуляция: тестовое изображение или таблица из 24 полей, видимая через обработку цвета.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>Выбор из: Spread, Corners.</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>Эмулируемый спад</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>Эмуляция: начинается ли спад от центра или резко собирается в углах.</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>Эмулируемый фокус</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>Эмуляция: положение кольца фокуса; при 50 мишень резкая.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>Эмулируемая потеря кадров</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>Эмуляция: доля кадров на тысячу, теряемых в пути и приходящих с ошибкой.</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в DN).</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>Эмулируемый шум</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>Эмуляция: стандартное отклонение шума в сцене с таблицей, в 8-битных единицах.</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>Выбор из: TestImage, FlatField, FocusTarget.</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>Эмулируемая сцена</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>Эмуляция: что видит камера — тестовое изображение, ровное поле или мишень фокуса.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>Эмулируемое виньетирование</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>Эмуляция: доля света, теряемая в углах сенсора из-за объектива.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Эмуляция</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Настройки, которые есть только у эмулированной камеры.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>Эмулируемая потеря пакетов</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>Эмуляция: доля пакетов на тысячу, теряемых при первой отправке; повторные доходят.</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>Устанавливает для «Режим съёмки» значение «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>Устанавливает для «Режим съёмки» значение «MultiFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>Устанавливает для «Режим съёмки» значение «SingleFrame».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>Устанавливает для «Профиль автофункций» значение «AntiFlicker50Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>Устанавливает для «Профиль автофункций» значение «AntiFlicker60Hz».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>Устанавливает для «Профиль автофункций» значение «AntiFlickerAuto».</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>Устанавливает для «Профиль автофункций» значение «AntiFlickerOff».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>Устанавливает для «Выбор канала баланса» значение «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>Устанавливает для «Выбор канала баланса» значение «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>Устанавливает для «Выбор канала баланса» значение «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>Устанавливает для «Автобаланс белого» значение «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>Устанавливает для «Автобаланс белого» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>Устанавливает для «Автобаланс белого» значение «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>Устанавливает для «Выбор уровня чёрного» значение «All».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Blue».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Cyan».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Green».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Magenta».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Red».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>Устанавливает для «Выбор корректируемого цвета» значение «Yellow».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain00».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain01».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain02».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain10».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain11».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain12».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain20».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain21».</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>Устанавливает для «Выбор элемента матрицы» значение «Gain22».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>Устанавливает для «Режим демозаики» значение «Advanced».</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>Устанавливает для «Режим демозаики» значение «Simple».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>Устанавливает для «Набор символов» значение «UTF8».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>Устанавливает для «Режим ограничения пропускной способности» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>Устанавливает для «Режим ограничения пропускной способности» значение «On».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>Устанавливает для «Порядок байтов регистров» значение «Big».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>Устанавливает для «Порядок байтов регистров» значение «Little».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>Устанавливает для «Тип развёртки» значение «Areascan».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>Устанавливает для «Тип развёртки» значение «Linescan».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>Устанавливает для «Тип транспортного уровня» значение «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>Устанавливает для «Тип транспортного уровня» значение «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>Устанавливает для «Тип транспортного уровня» значение «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>Устанавливает для «Тип транспортного уровня» значение «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>Устанавливает для «Эмулируемая цветная сцена» значение «ColorChart».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>Устанавливает для «Эмулируемая цветная сцена» значение «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>Устанавливает для «Эмулируемый спад» значение «Corners».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>Устанавливает для «Эмулируемый спад» значение «Spread».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>Устанавливает для «Эмулируемая сцена» значение «FlatField».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>Устанавливает для «Эмулируемая сцена» значение «FocusTarget».</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>Устанавливает для «Эмулируемая сцена» значение «TestImage».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>Устанавливает для «Автоэкспозиция» значение «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>Устанавливает для «Автоэкспозиция» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>Устанавливает для «Автоэкспозиция» значение «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>Устанавливает для «Режим открытия» значение «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>Устанавливает для «Режим открытия» значение «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>Устанавливает для «Режим открытия» значение «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>Устанавливает для «Файловая операция» значение «Close».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>Устанавливает для «Файловая операция» значение «Delete».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>Устанавливает для «Файловая операция» значение «Open».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>Устанавливает для «Файловая операция» значение «Read».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>Устанавливает для «Файловая операция» значение «Write».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>Устанавливает для «Состояние операции» значение «Failure».</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>Устанавливает для «Состояние операции» значение «Success».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>Устанавливает для «Выбор файла» значение «Firmware».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>Устанавливает для «Выбор файла» значение «Shadefix».</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>Устанавливает для «Выбор файла» значение «UserData».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>Устанавливает для «Автоусиление» значение «Continuous».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>Устанавливает для «Автоусиление» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>Устанавливает для «Автоусиление» значение «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>Устанавливает для «Выбор усиления» значение «All».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>Устанавливает для «Состояние IEEE 1588» значение «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>Устанавливает для «Состояние IEEE 1588» значение «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>Устанавливает для «Состояние IEEE 1588» значение «Slave».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>Устанавливает для «Режим сжатия» значение «Lossless».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>Устанавливает для «Режим сжатия» значение «Lossy».</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>Устанавливает для «Режим сжатия» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>Устанавливает для «Выбор LUT» значение «Luminance».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>Устанавливает для «Предустановка источника света» значение «Daylight5000K».</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>Устанавливает для «Предустановка источника света» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerBG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «BayerRG8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono10Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono10p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono12Packed».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono12p».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «YCbCr422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «YUV422_8».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>Устанавливает для «Формат пикселей» значение «YUV422_8_UYVY».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>Устанавливает для «Размер пикселя» значение «Bpp10».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>Устанавливает для «Размер пикселя» значение «Bpp12».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>Устанавливает для «Размер пикселя» значение «Bpp16».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>Устанавливает для «Размер пикселя» значение «Bpp24».</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>Устанавливает для «Размер пикселя» значение «Bpp8».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>Устанавливает для «Состояние PTP» значение «Disabled».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>Устанавливает для «Состояние PTP» значение «Master».</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>Устанавливает для «Состояние PTP» значение «Slave».</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>Устанавливает для «Выбор платы» значение «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>Устанавливает для «Режим коррекции» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>Устанавливает для «Режим коррекции» значение «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>Устанавливает для «Тестовое изображение» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>Устанавливает для «Тестовое изображение» значение «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>Устанавливает для «Тестовое изображение» значение «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>Устанавливает для «Тестовый шаблон» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>Устанавливает для «Тестовый шаблон» значение «Testimage1».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>Устанавливает для «Тестовый шаблон» значение «Testimage2».</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>Устанавливает для «Тестовый шаблон» значение «Testimage3».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>Устанавливает для «Автотональный диапазон» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>Устанавливает для «Автотональный диапазон» значение «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>Устанавливает для «Тональный диапазон» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>Устанавливает для «Тональный диапазон» значение «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>Устанавливает для «Режим триггера» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>Устанавливает для «Режим триггера» значение «On».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>Устанавливает для «Выбор триггера» значение «FrameBurstStart».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>Устанавливает для «Выбор триггера» значение «FrameStart».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>Устанавливает для «Источник триггера» значение «Action1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>Устанавливает для «Источник триггера» значение «Line1».</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>Устанавливает для «Источник триггера» значение «Software».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>Устанавливает для «Набор по умолчанию» значение «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>Устанавливает для «Набор по умолчанию» значение «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>Устанавливает для «Набор по умолчанию» значение «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>Устанавливает для «Набор по умолчанию» значение «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>Устанавливает для «Выбор набора пользователя» значение «Default».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>Устанавливает для «Выбор набора пользователя» значение «User Set 1».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>Устанавливает для «Выбор набора пользователя» значение «User Set 2».</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>Устанавливает для «Выбор набора пользователя» значение «User Set 3».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>Устанавливает для «Цветовое пространство» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>Устанавливает для «Цветовое пространство» значение «sRgb».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Устанавливает для «Режим контраста» значение «Linear».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Устанавливает для «Режим контраста» значение «SCurve».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>Подстраивает время экспозиции к целевой яркости, однократно или непрерывно.</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>Число с плавающей точкой (в мкс).</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>Время экспозиции</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>Время, в течение которого пиксели накапливают свет; чем дольше, тем ярче.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>Блок необработанных байтов, читаемый или записываемый целиком.</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>Буфер доступа</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>Буфер, через который проходят данные каждого чтения и записи.</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>Доступ к файлам</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>Чтение и запись файлов, хранящихся в камере.</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>Целое число от {min} до {max} (в Б) с шагом {inc}.</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>Длина доступа</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>Число байтов следующего чтения или записи.</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>Целое число от {min} до {max} (в Б) с шагом {inc}.</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>Смещение доступа</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>Позиция в файле, с которой начнётся следующее чтение или запись.</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>Выбор из: Read, Write, ReadWrite.</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>Режим открытия</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>Открывается ли файл для чтения или для записи.</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>Выполнить операцию</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>Выполняет выбранную операцию над выбранным файлом.</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>Результат операции</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>Число байтов, прочитанных или записанных последней операцией.</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>Выбор из: Open, Close, Read, Write, Delete.</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>Файловая операция</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>Операция, выполняемая FileOperationExecute: открыть, прочитать, записать, закрыть или удалить.</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>Выбор из: Success, Failure. Только для чтения.</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>Состояние операции</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>Итог последней файловой операции: успех или ошибка.</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>Выбор из: UserData, Shadefix, Firmware.</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>Файл камеры, с которым работают файловые операции.</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>Размер выбранного файла в байтах.</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>Автоусиление</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>Добавляет усиление, если одной экспозиции не хватает до целевой яркости.</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>Выбор из: All.</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>Выбор усиления</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Выбирает усиление, которое задаёт Gain.</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>Число с плавающей точкой (в дБ).</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Усиливает сигнал изображения; большие значения делают изображение ярче и шумнее.</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Число с плавающей точкой.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Изгибает кривую яркости: меньше 1 осветляет полутона, больше 1 затемняет.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>Тайм-аут heartbeat</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>Время без сообщений, после которого камера освобождает управление.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>Зафиксировать данные IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>Старое имя: фиксирует состояние и смещение часов PTP.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>Выбор из: Disabled, Master, Slave. Только для чтения.</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>Состояние IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>Старое имя зафиксированного состояния PTP.</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>Старое имя переключателя PTP: согласует часы камеры по PTP.</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>Целое число от {min} до {max} (в ticks) с шагом {inc}.</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>Задержка передачи кадра</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>Ожидание между съёмкой и отправкой кадра; разносит во времени несколько камер.</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>Целое число от {min} до {max} (в ticks) с шагом {inc}.</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>Задержка между пакетами</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>Пауза между пакетами потока; распределяет полосу между камерами.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>Целое число от {min} до {max} (в Б) с шагом {inc}.</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>Размер пакета</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>Байты одного пакета потока с заголовками IP и UDP; крупные пакеты экономят обработку.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>Зафиксировать время (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>Старое имя: фиксирует значение часов.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>Целое число от {min} до {max} (в Гц) с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>Частота меток времени</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>Тактов часов камеры в секунду.</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>Целое число от {min} до {max} (в ticks) с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>Значение времени (GigE)</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>Старое имя зафиксированного значения часов.</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>Наибольшая высота изображения при текущем смещении.</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>Целое значение.</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>Высота выдаваемого изображения; вместе с OffsetY выбирает считываемые строки.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>Сжатие изображений</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>Сжатие изображений на пути от камеры.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>Выбор из: Off, Lossless, Lossy.</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>Режим сжатия</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>Вид сжатия; программа распаковывает изображения перед показом.</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>Число с плавающей точкой от {min} до {max} (в %).</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>Степень сжатия</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>Наибольший сжатый размер в процентах от изображения; большие кадры идут без сжатия.</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>Размер, положение и формат пикселей изображения.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>Обработка изображения</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>Настройки процессора изображения в модуле камеры.</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>Включить LUT</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>Применяет таблицу яркости (в эмуляции — кривую контраста).</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>Выбор из: Luminance.</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>Выбор LUT</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>Выбирает таблицу преобразования, к которой относятся настройки LUT.</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>Выбор из: Off, Daylight5000K.</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>Предустановка источника света</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>Коррекция цвета для известного источника, например дневного света 5000 K.</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>Смещение X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>Первый считываемый столбец сенсора, считая слева.</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>Целое значение.</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>Смещение Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>Первая считываемая строка сенсора, считая сверху.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>Эмуляция оптики</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>Эмуляция: сцена, спад яркости к краям и фокус эмулируемой оптики.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Размер полезных данных</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Байты буфера для одного изображения при текущих настройках.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>Макс. значение пикселя</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>Наибольшее значение пикселя в выбранном формате.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>Мин. значение пикселя</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>Наименьшее значение пикселя в выбранном формате.</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>Формат пикселей</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>Устройство каждого пикселя изображения: цвет, шаблон Байера и разрядность.</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>Выбор из: Bpp8, Bpp10, Bpp12, Bpp16, Bpp24. Только для чтения.</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>Размер пикселя</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>Бит на пиксель в выбранном формате.</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>Управление PTP</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>Согласование часов камеры с ведущими часами сети.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>Зафиксировать данные PTP</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>Фиксирует состояние и смещение часов PTP для чтения.</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>Включить PTP</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>Согласует часы камеры по PTP (эмуляция); нужно для запланированных команд.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>Целое число от {min} до {max} (в нс) с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>Смещение PTP</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>Зафиксированное отклонение часов камеры от ведущих.</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>Выбор из: Disabled, Master, Slave. Только для чтения.</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>Состояние PTP</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>Зафиксированное состояние часов PTP, например ведущие или ведомые.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}. Только для чтения.</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>Итоговая частота кадров</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>Частота кадров, которая получается из экспозиции, размера и ограничения.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>Высота сенсора</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>Число строк пикселей всего сенсора.</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>Ширина сенсора</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>Число столбцов пикселей всего сенсора.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>Выбор из: Unknown. Только для чтения.</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>Выбор платы</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>Выбирает плату модуля камеры, идентификатор которой читается.</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>Коррекция виньетирования</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>Коррекция падения яркости к углам изображения.</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>Загрузить коррекцию</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>Загружает таблицу коррекции из файла камеры «Shadefix».</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>Выбор из: Off, On.</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>Режим коррекции</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>Включённый применяет загруженную таблицу коррекции к каждому изображению.</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>Блокировка параметров транспорта</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>Блокирует на время съёмки настройки, от которых зависит передача.</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>Временные</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>Вспомогательные величины модуля для внутреннего использования.</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>Выбор из: Off, Testimage1, Testimage2.</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>Выбирает тестовое изображение, которое камера передаёт вместо изображения сенсора.</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>Выбор из: Off, Testimage1, Testimage2, Testimage3.</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>Тестовый шаблон</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>Шаблон, который процессор выдаёт вместо изображения сенсора.</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>Метка времени</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>Чтение часов камеры.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>Целое число от {min} до {max} (в ticks) с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>Зафиксированное время</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>Значение часов при последней фиксации, в тактах.</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>Зафиксировать время</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>Фиксирует текущее значение часов камеры.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>Выбор из: Off, Once.</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>Автотональный диапазон</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>Однократно подгоняет тональный диапазон к текущему изображению.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>Выбор из: Off, On.</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>Тональный диапазон</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>Включает или выключает настройку тонального диапазона.</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>Транспортный уровень</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>Настройки связи между камерой и компьютером.</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>Выбор из: Off, On.</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>Режим триггера</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>Если включён, каждый кадр начинается только по триггеру.</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>Выбор триггера</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>Выбирает триггер, к которому относятся остальные настройки.</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>Программный триггер</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>Программно запускает выбранный триггер один раз.</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>Источник триггера</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>Сигнал, запускающий выбранный триггер.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>Управление USB-устройством</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>Связь USB-камеры с компьютером.</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>Выбор из: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>Набор по умолчанию</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>Набор, который камера загружает при включении.</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>Загрузить набор</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>Загружает в камеру настройки выбранного набора.</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>Сохранить набор</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>Сохраняет текущие настройки в выбранный набор.</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>Выбор из: Default, User Set 1, User Set 2, User Set 3.</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>Выбор набора пользователя</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>Выбирает набор настроек для загрузки и сохранения.</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>Повышает или понижает яркость изображения в процессоре.</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>Центрировать по X</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>Задаёт горизонтальное смещение так, чтобы изображение было по центру сенсора.</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>Центрировать по Y</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>Задаёт вертикальное смещение так, чтобы изображение было по центру сенсора.</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>Выбор из: Off, sRgb.</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>Цветовое пространство, в которое процессор пересчитывает цвета.</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>Выбор из значений; какие именно, зависит от камеры.</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>Режим контраста</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>Форма кривой контраста: линейная или S-образная.</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>Усиливает или ослабляет контраст изображения в процессоре.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>Уменьшает всё изображение сенсора до размера изображения вместо обрезки.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>Повышение резкости</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>Насколько сильно процессор подчёркивает края.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>Коэффициент баланса (сырой)</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>Множитель выбранного канала в единицах 1/4096, как его хранит процессор.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>Настройки, при которых белый выглядит нейтральным.</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>Наибольшая ширина изображения при текущем смещении.</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>Целое значение.</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Ширина выдаваемого изображения; вместе с OffsetX выбирает считываемые столбцы.</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Тип перечисления C++</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Значение перечисления C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Пример кода на C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Возможные значения</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Символьное имя</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>Дублировать команды</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>Отправляет каждый запрос записи дважды, для линий с потерями.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Выбор из: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Состояние доступа</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Свободно ли устройство или открыто этим либо другим приложением.</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>Управление устройством</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>Сведения о камере и её сброс.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>Отображаемое имя устройства</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>Имя, под которым показывается устройство.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>Выбор из: Legacy, Standard.</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>Обработка порядка байтов</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>Как производитель обрабатывает порядок байтов регистров.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Идентификатор, под которым транспортный уровень числит устройство.</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>Данные, по которым транспортный уровень знает устройство.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>Сведения производителя</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>Дополнительные сведения производителя об устройстве.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Модель камеры; от неё зависят ссылки на документацию.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Серийный номер, отличающий эту камеру от других.</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>Тип транспортного уровня</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>Вид связи с устройством, например GigE Vision или USB3 Vision.</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>Выбор из: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>Вид связи, по которой производитель обращается к устройству.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Название производителя, которое сообщает камера.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>Устанавливает для «Обработка порядка байтов» значение «Legacy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>Устанавливает для «Обработка порядка байтов» значение «Standard».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>Устанавливает для «Тип устройства» значение «USB3Vision».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>Устанавливает для «Уведомление о событии» значение «Off».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>Устанавливает для «Уведомление о событии» значение «On».</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>Устанавливает для «Уведомление о событии» значение «Once».</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>Устанавливает для «Выбор события» значение «DeviceLost».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «Mixed».</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>Устанавливает для «Тип производителя» значение «USB3Vision».</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>Управление событиями</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>О каких событиях сообщает производитель.</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>Событие потери устройства</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>Идентификатор события о потере устройства.</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>Выбор из: Off, On, Once.</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>Уведомление о событии</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>Включает или выключает уведомление о выбранном событии.</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>Выбор из: DeviceLost.</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>Выбор события</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>Выбирает событие, уведомление о котором настраивается.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>Основная версия соглашения GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>Основная версия соглашения об именах функций производителя.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>Дополнительная версия соглашения GenTL</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>Дополнительная версия соглашения об именах производителя.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>Основная версия GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>Основная версия интерфейса производителя.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>Дополнительная версия GenTL</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>Дополнительная версия интерфейса производителя.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>Тайм-аут heartbeat</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>Время, после которого камера отключает молчащее приложение.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Отображаемое имя интерфейса</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Имя, под которым показывается интерфейс.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>Список интерфейсов</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>Интерфейсы, известные производителю.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID интерфейса</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Идентификатор интерфейса, уникальный внутри производителя.</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>Выбор интерфейса</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>Выбирает интерфейс, сведения о котором показываются.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>Обновить список интерфейсов</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>Заново ищет интерфейсы и обновляет список.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>Повторы чтения</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>Сколько раз запрос чтения повторяется после тайм-аута.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>Повторы записи</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>Сколько раз запрос записи повторяется после тайм-аута.</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>Тайм-аут чтения</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>Ожидание подтверждения запроса чтения.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>Список потоков</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>Потоки изображений, которые предлагает устройство.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID потока</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Идентификатор потока изображений, уникальный для устройства.</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>Выбор потока</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>Выбирает поток, сведения о котором показываются.</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>Данные загруженного производителя.</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>Отображаемое имя производителя</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>Имя, под которым показывается производитель.</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>Имя файла производителя</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>Имя файла загруженной библиотеки производителя.</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>ID производителя</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>Уникальный идентификатор производителя.</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>Модель производителя</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>Имя, отличающее этот вид производителя от других.</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>Путь производителя</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>Полный путь загруженной библиотеки производителя.</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>Выбор из: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Mixed, Custom. Только для чтения.</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>Тип производителя</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>Вид связи, которую обслуживает производитель.</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>Производитель библиотеки</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>Разработчик производителя.</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>Версия производителя</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>Строка версии производителя.</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>Тайм-аут записи</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>Ожидание подтверждения запроса записи.</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>Дополнительный сдвиг влево</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>Дополнительный сдвиг влево 16-битных отсчётов, выровненных по младшему биту.</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>Устанавливает для «Обработка краёв» значение «Extend».</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>Устанавливает для «Обработка краёв» значение «SetZero».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>Устанавливает для «Монохромное преобразование» значение «Gamma».</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>Устанавливает для «Монохромное преобразование» значение «Truncate».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>Устанавливает для «Выравнивание битов» значение «LsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>Устанавливает для «Выравнивание битов» значение «MsbAligned».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>Устанавливает для «Ориентация вывода» значение «BottomUp».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>Устанавливает для «Ориентация вывода» значение «TopDown».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>Устанавливает для «Ориентация вывода» значение «Unchanged».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «BGR8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «BGRa8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «Mono16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «Mono8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «RGB16».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «RGB8».</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>Устанавливает для «Выходной формат пикселей» значение «RGBa8».</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>Число с плавающей точкой от {min} до {max}.</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>Изгибает кривую яркости: меньше 1 осветляет полутона, больше 1 затемняет.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>Преобразователь формата</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>Настройки преобразования изображений камеры в отображаемые.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>Выбор из: SetZero, Extend.</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>Обработка краёв</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>Что делает демозаика с крайними пикселями без соседей.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>Выбор из: Truncate, Gamma.</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>Монохромное преобразование</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>Как отсчёты другой разрядности становятся 8-битными.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>Выбор из: LsbAligned, MsbAligned.</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>Выравнивание битов</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>Положение значащих битов в 16-битных отсчётах.</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>Выбор из: Unchanged, TopDown, BottomUp.</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>Ориентация вывода</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>Порядок строк преобразованных изображений: без изменений или перевёрнут.</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>Целое число от {min} до {max} (в Б) с шагом {inc}.</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>Дополнение строки</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>Байты, добавляемые после каждой строки преобразованного изображения.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>Выбор из: Mono8, Mono16, RGB8, BGR8, RGBa8, BGRa8, RGB16.</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>Выходной формат пикселей</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>Формат пикселей преобразованных изображений.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>Выбор из: Unknown, ReadWrite, ReadOnly, NoAccess, Busy, OpenReadWrite, OpenReadOnly. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>Состояние доступа</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>Свободно ли устройство или открыто этим либо другим приложением.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>Устройства, найденные на этом интерфейсе.</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>Идентификатор, под которым транспортный уровень числит устройство.</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>Модель камеры; от неё зависят ссылки на документацию.</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>Выбирает устройство интерфейса, сведения о котором показываются.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>Серийный номер, отличающий эту камеру от других.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>Основная версия транспорта</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>Основная версия стандарта передачи камеры.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>Дополнительная версия транспорта</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>Дополнительная версия стандарта передачи.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>Обновить список устройств</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>Заново ищет устройства этого интерфейса.</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>Название производителя, которое сообщает камера.</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «Busy».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «NoAccess».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «OpenReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «OpenReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «ReadOnly».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «ReadWrite».</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>Устанавливает для «Состояние доступа» значение «Unknown».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>Устанавливает для «Тип интерфейса» значение «USB3Vision».</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>IP-адрес устройства</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>IP-адрес выбранного устройства.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>MAC-адрес устройства</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>MAC-адрес выбранного устройства.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>Целое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>Маска подсети устройства</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>Маска подсети выбранного устройства.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>Отображаемое имя интерфейса</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>Имя, под которым показывается интерфейс.</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>ID интерфейса</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>Идентификатор интерфейса, уникальный внутри производителя.</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>Сведения об интерфейсе</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>Данные этого интерфейса.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>Основная версия интерфейса</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>Основная версия стандарта передачи интерфейса.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>Дополнительная версия интерфейса</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>Дополнительная версия стандарта передачи интерфейса.</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>Выбор из: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Только для чтения.</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>Вид связи, которую обслуживает интерфейс.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>Регистрация буферов в любой момент</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>Разрешает регистрировать буферы во время съёмки.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>Автоматические свойства буферов</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>Позволяет производителю выбрать размер и выравнивание буферов.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>Управление буферами потока</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>Настройки буферов потока в производителе.</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>Управление буферами</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>Сколько буферов использует поток и какого они размера.</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>Эмуляция</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>Настройки, которые есть только у эмулированной камеры.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>Эмулируемые пропуски кадров</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>Эмуляция: доля кадров на тысячу, которые компьютер пропускает.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>Эмулируемая ресинхронизация</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>Эмуляция: компьютер один раз заново синхронизирует поток.</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено.</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>Запрос повторной отправки</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>Повторно запрашивает у камеры потерянные пакеты, если она это умеет.</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>Устанавливает для «Режим обработки буферов» значение «OldestFirst».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «CameraLinkHS».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «CameraLink».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «CoaXPress».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «Custom».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «GigEVision».</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>Устанавливает для «Тип потока» значение «USB3Vision».</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}.</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>Макс. размер буфера</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>Наибольший размер буфера, который принимает поток.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>Целое значение.</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>Макс. число буферов</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>Число буферов, которые поток готовит для входящих изображений.</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>Целое число от {min} до {max} (в Б) с шагом {inc}.</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>Макс. размер передачи</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>Наибольшая одиночная передача данных по USB.</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>Тайм-аут пакета</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>Буфер, не получающий ничего столько времени, закрывается.</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>Размер полезных данных</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>Байты буфера для одного изображения при текущих настройках.</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>Определить размер пакета</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>Находит наибольший размер пакета, который пропускает сеть, и задаёт его.</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>Целое число от {min} до {max} (в мс) с шагом {inc}.</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>Тайм-аут повтора</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>Ожидание повторно отправленных пакетов перед новым запросом или отказом от буфера.</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>Все категории камеры.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>Нехватка буферов</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>Кадры, отброшенные из-за отсутствия готового буфера.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>Ошибочные буферы</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>Буферы, пришедшие с ошибкой, например неполные.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>Потерянные пакеты</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>Пакеты, которых не хватило в неполных буферах.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>Повреждённые пакеты</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>Отброшенные повреждённые или чужие пакеты потока.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>Пропущенные кадры</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>Кадры, от которых не пришло ни одного пакета.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>Повторно запрошенные пакеты</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>Пакеты, запрошенные повторно.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>Запросы повтора</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>Отправленные запросы потерянных пакетов.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>Ресинхронизации</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>Перезапуски счётчика кадров камеры.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>Всего буферов</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>Буферы, доставленные с открытия потока.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>Всего пакетов</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>Принятые пакеты потока.</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>Счётчики потока изображений с момента открытия.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>Минимум буферов</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>Наименьшее число буферов, которые нужно зарегистрировать до старта.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>Зарегистрированные буферы</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>Число зарегистрированных буферов.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>Выравнивание буферов</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>Выравнивание начала буферов в памяти, в байтах.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>Выбор из: OldestFirst. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>Режим обработки буферов</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>Порядок выдачи заполненных буферов.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>Выданные кадры</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>Кадры, выданные с последнего запуска.</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>Текстовое значение. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ID потока</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>Идентификатор потока изображений, уникальный для устройства.</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Данные о потоке изображений устройства.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>Буферы на входе</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>Буферы, ожидающие данных изображения.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>Переключатель: отмечен — включено, не отмечен — выключено. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>Идёт съёмка</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>Работает ли сейчас съёмка в производителе.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>Потерянные кадры</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>Кадры, потерянные из-за отсутствия готового буфера.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>Буферы на выходе</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>Заполненные буферы, ожидающие выдачи.</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>Параметры потока</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>Настройки приёма потока изображений компьютером.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>Целое число от {min} до {max} с шагом {inc}. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>Начатые кадры</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>Кадры, приём которых начал производитель.</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>Выбор из: GigEVision, CameraLink, CameraLinkHS, CoaXPress, USB3Vision, Custom. Только для чтения.</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>Тип потока</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>Вид связи, по которой приходит поток.</translation>
    </message>
</context>
</TS>
