<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>Буферы, которые обработчик событий держит для событий камеры. Целое число от 1 до 1000 с шагом 1.</translation>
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
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Запуск, остановка, частота кадров, экспозиция и триггеры съёмки. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Число кадров одной съёмки в режиме MultiFrame. Целое число от 1 до 65535 с шагом 1.</translation>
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
        <translation>Ограничивает частоту кадров значением AcquisitionFrameRate, если включено. Переключатель: отмечен — включено, не отмечен — выключено.</translation>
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
        <translation>Наибольшая частота кадров, пока ограничение включено. Число с плавающей точкой (в Гц).</translation>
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
        <translation>Определяет, сколько кадров даёт один запуск и когда съёмка заканчивается. Выбор из: Continuous, SingleFrame, MultiFrame.</translation>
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
        <translation>Запускает съёмку; после этого камера выдаёт кадры. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Завершает съёмку после текущего кадра. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <source>AnalogControl_Description</source>
        <translation>Усиление, уровень чёрного и гамма сигнала изображения. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Самое короткое время экспозиции, которое выбирает автоэкспозиция. Число с плавающей точкой от 10 до 10000000 (в мкс).</translation>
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
        <translation>Самое длинное время экспозиции, которое выбирает автоэкспозиция. Число с плавающей точкой от 10 до 10000000 (в мкс).</translation>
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
        <translation>Цели и пределы автоматической экспозиции и усиления. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>AutoGainLowerLimit_Description</source>
        <translation>Наименьшее усиление, которое выбирает автоусиление. Число с плавающей точкой от 0 до 24 (в дБ).</translation>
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
        <translation>Наибольшее усиление, которое выбирает автоусиление. Число с плавающей точкой от 0 до 24 (в дБ).</translation>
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
        <translation>Средняя яркость в долях полной шкалы, к которой стремятся автофункции. Число с плавающей точкой от 0.1 до 0.9.</translation>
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
        <translation>Выбирает цветовой канал, множитель которого задаёт BalanceRatio. Выбор из: Red, Green, Blue.</translation>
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
        <translation>Множитель выбранного цветового канала для баланса белого. Число с плавающей точкой.</translation>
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
        <translation>Выравнивает цветовые каналы, чтобы серый выглядел серым. Выбор из: Off, Continuous, Once.</translation>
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
        <translation>Выбирает уровень чёрного, который задаёт BlackLevel. Выбор из: All.</translation>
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
        <translation>Значение, добавляемое к каждому пикселю; поднимает тёмные участки. Число с плавающей точкой от 0 до 255 (в DN).</translation>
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
        <translation>Дополнительные данные, добавляемые к каждому изображению. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Время экспозиции, с которым снято это изображение. Число с плавающей точкой от -1.79769e+308 до 1.79769e+308. Только для чтения.</translation>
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
        <translation>Порядковый номер изображения из добавленных данных chunk. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <translation>Усиление, с которым снято это изображение. Число с плавающей точкой от -1.79769e+308 до 1.79769e+308. Только для чтения.</translation>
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
        <translation>Добавляет к каждому изображению номер кадра, метку времени, экспозицию и усиление. Переключатель: отмечен — включено, не отмечен — выключено.</translation>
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
        <translation>Момент съёмки изображения из данных chunk. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <translation>Поворачивает оттенок выбранного цвета. Число с плавающей точкой от -4 до 4.</translation>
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
        <translation>Усиливает или ослабляет насыщенность выбранного цвета. Число с плавающей точкой от 0 до 4.</translation>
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
        <translation>Выбирает цвет, у которого настраиваются оттенок и насыщенность. Выбор из: Red, Yellow, Green, Cyan, Blue, Magenta.</translation>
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
        <translation>Эмуляция: сцена с цветовой таблицей и обработка цвета эмулированной камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Выбирает элемент цветовой матрицы, который задаёт ColorTransformationValue. Выбор из 9 значений, среди них Gain00, Gain01, Gain02, Gain10, Gain11, Gain12.</translation>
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
        <translation>Значение выбранного элемента матрицы, смешивающей цветовые каналы. Число с плавающей точкой от -8 до 8.</translation>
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
        <translation>Байты дескриптора, нужного распаковщику; 0 без сжатия. Целое число от 0 до 4294967295 с шагом 1. Только для чтения.</translation>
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
        <translation>Описание сжатия, по которому программа распаковывает изображения. Блок необработанных байтов, читаемый или записываемый целиком. Только для чтения.</translation>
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
        <translation>Способ получения цветного изображения из шаблона Байера. Выбор из: Simple, Advanced.</translation>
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
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>Версия обработки цвета в камере; её проверяет калибратор цвета. Целое число от 0 до 4294967295 с шагом 1. Только для чтения.</translation>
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
        <translation>Сведения о камере и её сброс. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Версия прошивки; обновление прошивки меняет её. Текстовое значение. Только для чтения.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Модель камеры; от неё зависят ссылки на документацию. Текстовое значение. Только для чтения.</translation>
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
        <source>DeviceReset_Description</source>
        <translation>Перезапускает камеру; после этого её нужно открыть снова. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Основная версия соглашения об именах функций, которому следует камера. Целое значение. Только для чтения.</translation>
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
        <translation>Дополнительная версия соглашения об именах функций. Целое значение. Только для чтения.</translation>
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
        <translation>Подверсия соглашения об именах функций. Целое значение. Только для чтения.</translation>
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
        <source>DeviceSerialNumber_Description</source>
        <translation>Серийный номер, отличающий эту камеру от других. Текстовое значение. Только для чтения.</translation>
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
        <translation>Вид связи с устройством, например GigE Vision или USB3 Vision. Выбор из: GigEVision, CoaXPress, USB3Vision, Custom. Только для чтения.</translation>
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
        <source>DeviceUserID_Description</source>
        <translation>Произвольное имя, которое камера хранит у себя. Текстовое значение.</translation>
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
        <translation>Название производителя, которое сообщает камера. Текстовое значение. Только для чтения.</translation>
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
        <source>EmulatedColorScene_Description</source>
        <translation>Эмуляция: тестовое изображение или таблица из 24 полей, видимая через обработку цвета. Выбор из: TestImage, ColorChart.</translation>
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
        <source>EmulatedFocus_Description</source>
        <translation>Эмуляция: положение кольца фокуса; при 50 мишень резкая. Число с плавающей точкой от 0 до 100.</translation>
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
        <translation>Эмуляция: доля кадров на тысячу, теряемых в пути и приходящих с ошибкой. Целое число от 0 до 1000 с шагом 1.</translation>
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
        <translation>Эмуляция: стандартное отклонение шума в сцене с таблицей, в 8-битных единицах. Число с плавающей точкой от 0 до 20 (в DN).</translation>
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
        <translation>Эмуляция: что видит камера — тестовое изображение, ровное поле или мишень фокуса. Выбор из: TestImage, FlatField, FocusTarget.</translation>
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
        <translation>Эмуляция: доля света, теряемая в углах сенсора из-за объектива. Число с плавающей точкой от 0 до 0.9.</translation>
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
        <translation>Настройки, которые есть только у эмулированной камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>Устанавливает для «Режим контраста» значение «Linear».</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>Устанавливает для «Режим контраста» значение «SCurve».</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>Подстраивает время экспозиции к целевой яркости, однократно или непрерывно. Выбор из: Off, Continuous, Once.</translation>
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
        <translation>Время, в течение которого пиксели накапливают свет; чем дольше, тем ярче. Число с плавающей точкой (в мкс).</translation>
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
        <translation>Буфер, через который проходят данные каждого чтения и записи. Блок необработанных байтов, читаемый или записываемый целиком.</translation>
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
        <translation>Чтение и запись файлов, хранящихся в камере. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Число байтов следующего чтения или записи. Целое число от 0 до 1024 (в Б) с шагом 1.</translation>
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
        <translation>Позиция в файле, с которой начнётся следующее чтение или запись. Целое число от 0 до 16777216 (в Б) с шагом 1.</translation>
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
        <translation>Открывается ли файл для чтения или для записи. Выбор из: Read, Write, ReadWrite.</translation>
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
        <translation>Выполняет выбранную операцию над выбранным файлом. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Число байтов, прочитанных или записанных последней операцией. Целое число от 0 до 4294967295 с шагом 1. Только для чтения.</translation>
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
        <translation>Операция, выполняемая FileOperationExecute: открыть, прочитать, записать, закрыть или удалить. Выбор из: Open, Close, Read, Write, Delete.</translation>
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
        <translation>Итог последней файловой операции: успех или ошибка. Выбор из: Success, Failure. Только для чтения.</translation>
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
        <translation>Файл камеры, с которым работают файловые операции. Выбор из: UserData, Shadefix, Firmware.</translation>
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
        <translation>Размер выбранного файла в байтах. Целое число от 0 до 4294967295 с шагом 1. Только для чтения.</translation>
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
        <translation>Добавляет усиление, если одной экспозиции не хватает до целевой яркости. Выбор из: Off, Continuous, Once.</translation>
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
        <translation>Выбирает усиление, которое задаёт Gain. Выбор из: All.</translation>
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
        <translation>Усиливает сигнал изображения; большие значения делают изображение ярче и шумнее. Число с плавающей точкой (в дБ).</translation>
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
        <translation>Изгибает кривую яркости: меньше 1 осветляет полутона, больше 1 затемняет. Число с плавающей точкой.</translation>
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
        <source>Height_Description</source>
        <translation>Высота выдаваемого изображения; вместе с OffsetY выбирает считываемые строки. Целое значение.</translation>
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
        <translation>Сжатие изображений на пути от камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Вид сжатия; программа распаковывает изображения перед показом. Выбор из: Off, Lossless, Lossy.</translation>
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
        <translation>Наибольший сжатый размер в процентах от изображения; большие кадры идут без сжатия. Число с плавающей точкой от 1 до 100 (в %).</translation>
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
        <translation>Размер, положение и формат пикселей изображения. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>LUTEnable_Description</source>
        <translation>Применяет таблицу яркости (в эмуляции — кривую контраста). Переключатель: отмечен — включено, не отмечен — выключено.</translation>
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
        <translation>Выбирает таблицу преобразования, к которой относятся настройки LUT. Выбор из: Luminance.</translation>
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
        <translation>Коррекция цвета для известного источника, например дневного света 5000 K. Выбор из: Off, Daylight5000K.</translation>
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
        <translation>Первый считываемый столбец сенсора, считая слева. Целое число от 0 до 0 с шагом 8.</translation>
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
        <translation>Первая считываемая строка сенсора, считая сверху. Целое значение.</translation>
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
        <translation>Эмуляция: сцена, спад яркости к краям и фокус эмулируемой оптики. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Байты буфера для одного изображения при текущих настройках. Целое значение. Только для чтения.</translation>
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
        <source>PixelFormat_Description</source>
        <translation>Устройство каждого пикселя изображения: цвет, шаблон Байера и разрядность. Выбор из 41 значений, среди них Mono8, Mono10, Mono10p, Mono12, Mono12p, Mono16.</translation>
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
        <source>ResultingFrameRate_Description</source>
        <translation>Частота кадров, которая получается из экспозиции, размера и ограничения. Число с плавающей точкой от -1.79769e+308 до 1.79769e+308. Только для чтения.</translation>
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
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Число строк пикселей всего сенсора. Целое значение. Только для чтения.</translation>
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
        <translation>Число столбцов пикселей всего сенсора. Целое значение. Только для чтения.</translation>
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
        <source>ShadefixControl_Description</source>
        <translation>Коррекция падения яркости к углам изображения. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Загружает таблицу коррекции из файла камеры «Shadefix». Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Включённый применяет загруженную таблицу коррекции к каждому изображению. Выбор из: Off, On.</translation>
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
        <source>TestImageSelector_Description</source>
        <translation>Выбирает тестовое изображение, которое камера передаёт вместо изображения сенсора. Выбор из: Off, Testimage1, Testimage2.</translation>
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
        <source>TonalRangeAuto_Description</source>
        <translation>Однократно подгоняет тональный диапазон к текущему изображению. Выбор из: Off, Once.</translation>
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
        <translation>Включает или выключает настройку тонального диапазона. Выбор из: Off, On.</translation>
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
        <translation>Настройки связи между камерой и компьютером. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Если включён, каждый кадр начинается только по триггеру. Выбор из: Off, On.</translation>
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
        <translation>Выбирает триггер, к которому относятся остальные настройки. Выбор из: FrameStart.</translation>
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
        <translation>Программно запускает выбранный триггер один раз. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Сигнал, запускающий выбранный триггер. Выбор из: Software, Action1, Line1.</translation>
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
        <source>UserSetDefault_Description</source>
        <translation>Набор, который камера загружает при включении. Выбор из: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <translation>Загружает в камеру настройки выбранного набора. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Сохраняет текущие настройки в выбранный набор. Команда: выполнение сразу запускает действие; значения у неё нет.</translation>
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
        <translation>Выбирает набор настроек для загрузки и сохранения. Выбор из: Default, User Set 1, User Set 2, User Set 3.</translation>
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
        <source>VdkContrastMode_Description</source>
        <translation>Форма кривой контраста: линейная или S-образная. Выбор из: SCurve, Linear.</translation>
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
        <source>Width_Description</source>
        <translation>Ширина выдаваемого изображения; вместе с OffsetX выбирает считываемые столбцы. Целое значение.</translation>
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
        <source>DeviceControl_Description</source>
        <translation>Сведения о камере и её сброс. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Идентификатор, под которым транспортный уровень числит устройство. Текстовое значение. Только для чтения.</translation>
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
        <translation>Данные, по которым транспортный уровень знает устройство. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>Модель камеры; от неё зависят ссылки на документацию. Текстовое значение. Только для чтения.</translation>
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
        <translation>Серийный номер, отличающий эту камеру от других. Текстовое значение. Только для чтения.</translation>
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
        <translation>Вид связи с устройством, например GigE Vision или USB3 Vision. Текстовое значение. Только для чтения.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Название производителя, которое сообщает камера. Текстовое значение. Только для чтения.</translation>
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
        <source>Root_Description</source>
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>Изгибает кривую яркости: меньше 1 осветляет полутона, больше 1 затемняет. Число с плавающей точкой от 0.1 до 10.</translation>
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
        <source>Root_Description</source>
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>DeviceID_Description</source>
        <translation>Идентификатор, под которым транспортный уровень числит устройство. Текстовое значение. Только для чтения.</translation>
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
        <translation>Модель камеры; от неё зависят ссылки на документацию. Текстовое значение. Только для чтения.</translation>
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
        <translation>Серийный номер, отличающий эту камеру от других. Текстовое значение. Только для чтения.</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>Название производителя, которое сообщает камера. Текстовое значение. Только для чтения.</translation>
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
        <source>Root_Description</source>
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>EmulationControl_Description</source>
        <translation>Настройки, которые есть только у эмулированной камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>MaxNumBuffer_Description</source>
        <translation>Число буферов, которые поток готовит для входящих изображений. Целое значение.</translation>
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
        <source>PayloadSize_Description</source>
        <translation>Байты буфера для одного изображения при текущих настройках. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <source>Root_Description</source>
        <translation>Все категории камеры. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <translation>Кадры, отброшенные из-за отсутствия готового буфера. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <translation>Буферы, пришедшие с ошибкой, например неполные. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>Буферы, доставленные с открытия потока. Целое число от 0 до 9.22337e+18 с шагом 1. Только для чтения.</translation>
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
        <source>Statistics_Description</source>
        <translation>Счётчики потока изображений с момента открытия. Категория, объединяющая связанные функции в дереве функций.</translation>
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
        <source>StreamInformation_Description</source>
        <translation>Данные о потоке изображений устройства. Категория, объединяющая связанные функции в дереве функций.</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>Сведения о потоке</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>Данные о потоке изображений устройства.</translation>
    </message>
</context>
</TS>
