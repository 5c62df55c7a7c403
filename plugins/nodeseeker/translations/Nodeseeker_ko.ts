<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>EditTabName</name>
    <message>
        <source>New feature tab</source>
        <translation>새 기능 탭</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;기능을 표시하려면 장치 창에서 열려 있는 카메라를 선택하십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>카메라 기능 복사</translation>
    </message>
    <message>
        <source>Event Grabber Parameters</source>
        <translation>이벤트 그래버 매개변수</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Host Transport Layer</source>
        <translation>호스트 전송 계층</translation>
    </message>
    <message>
        <source>Image Format Conversion</source>
        <translation>이미지 형식 변환</translation>
    </message>
    <message>
        <source>My tab </source>
        <translation>내 탭 </translation>
    </message>
    <message>
        <source>Stream Parameters</source>
        <translation>스트림 매개변수</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidgetFactory</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Internal::Model::CFeatureTableModel</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>Failed to set a feature value.</source>
        <translation>기능 값을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>This camera has no feature %1.</source>
        <translation>이 카메라에는 기능 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeModel</name>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeView</name>
    <message>
        <source>No parameters match favorite selection.</source>
        <translation>즐겨찾기 선택과 일치하는 매개변수가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeWidget</name>
    <message>
        <source>&lt;not available&gt;</source>
        <translation>&lt;사용할 수 없음&gt;</translation>
    </message>
    <message>
        <source>&lt;not implemented&gt;</source>
        <translation>&lt;구현되지 않음&gt;</translation>
    </message>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;읽을 수 없음&gt;</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>초급</translation>
    </message>
    <message>
        <source>Common Tasks</source>
        <translation>일반 작업</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>기능 탭 편집</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>전문가</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Guru</source>
        <translation>구루</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>P&amp;olling</source>
        <translation>폴링(&amp;O)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refreshes the  feature tree</source>
        <translation>기능 트리를 새로 고칩니다</translation>
    </message>
    <message>
        <source>Search for parameters</source>
        <translation>파라미터 검색</translation>
    </message>
    <message>
        <source>Show Unavailable Features</source>
        <translation>사용할 수 없는 기능 표시</translation>
    </message>
    <message>
        <source>User level: the features shown</source>
        <translation>사용자 수준: 표시할 기능</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>이미지: %1, 오류: %2</translation>
    </message>
</context>
<context>
    <name>nodetreeoptionmenu</name>
    <message>
        <source>Add features by drag and drop</source>
        <translation>끌어서 놓기로 기능 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>기능 탭 편집</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
