<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>Тип перечисления C++</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>Пример кода C++</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>Возможные значения</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>Символическое имя</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>Значение перечисления C++</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>Ширина изображения, выдаваемого устройством (в пикселях).</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>Задаёт выбранное усиление в абсолютных единицах.</translation>
    </message>
</context>
</TS>
