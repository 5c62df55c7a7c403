<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>범위: %1..%2 (증분: %3)</translation>
    </message>
</context>
<context>
    <name>Core::Logging</name>
    <message>
        <source>%1 ... (%2 characters in all)</source>
        <translation>%1 ... (총 %2자)</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>예기치 않은 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>이유가 제시되지 않았습니다</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
</context>
<context>
    <name>DoubleComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
</context>
<context>
    <name>DoubleSpinBox</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>범위: %1..%2 (증분: %3)</translation>
    </message>
</context>
<context>
    <name>FavoritesData</name>
    <message>
        <source>Favorites added here could not be kept, as another viewer saved a full list (%1 features, the most it can hold): %2.</source>
        <translation>다른 뷰어가 가득 찬 목록(최대 %1개의 기능)을 저장했으므로 여기에서 추가한 즐겨찾기를 유지할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The favorites hold %1 features, the most they can. Remove a favorite to add another.</source>
        <translation>즐겨찾기에 최대 개수인 %1개의 기능이 있습니다. 다른 기능을 추가하려면 즐겨찾기 하나를 제거하십시오.</translation>
    </message>
</context>
<context>
    <name>FloatEditor</name>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode의 동적 캐스트에 실패했습니다!</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>범위: %1..%2 (증분: %3)</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>최소값이 최대값보다 큽니다!</translation>
    </message>
    <message>
        <source>The minimum value is larger than the to be set node value or the maximum value is smaller than the to be set node value!</source>
        <translation>최소값이 설정할 노드 값보다 크거나 최대값이 설정할 노드 값보다 작습니다!</translation>
    </message>
</context>
<context>
    <name>FloatSliderEditor</name>
    <message>
        <source>Could not retrieve an alias node on pNode</source>
        <translation>pNode의 별칭 노드를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode의 동적 캐스트에 실패했습니다!</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>범위: %1..%2 (증분: %3)</translation>
    </message>
    <message>
        <source>The alias increment cannot be '0'!</source>
        <translation>별칭 증분은 '0'일 수 없습니다!</translation>
    </message>
    <message>
        <source>The given range or increment information of the given pNode is not valid</source>
        <translation>지정된 pNode의 범위 또는 증분 정보가 잘못되었습니다</translation>
    </message>
    <message>
        <source>The minimum allowed value is larger than the to be set node value or the maximum allowed value is smaller than the to be set node value!</source>
        <translation>허용 최소값이 설정할 노드 값보다 크거나 허용 최대값이 설정할 노드 값보다 작습니다!</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>최소값이 최대값보다 큽니다!</translation>
    </message>
</context>
<context>
    <name>IntEditor</name>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;읽을 수 없음&gt;</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>범위: %1..%2</translation>
    </message>
    <message>
        <source>Range: 0x%1..0x%2</source>
        <translation>범위: 0x%1..0x%2</translation>
    </message>
</context>
<context>
    <name>IpAddressWidgetClass</name>
    <message>
        <source>&amp;MAC Address:</source>
        <translation>MAC 주소(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>서브넷 마스크(&amp;S):</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>기본 게이트웨이(&amp;G):</translation>
    </message>
    <message>
        <source>IP &amp;Address:</source>
        <translation>IP 주소(&amp;A):</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Please specify an IP address.</source>
        <translation>IP 주소를 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>NodetreeINodeItem</name>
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
        <source>Locked while the camera streams; stop grabbing to change it.</source>
        <translation>카메라가 스트리밍하는 동안 잠겨 있습니다. 변경하려면 그랩을 중지하십시오.</translation>
    </message>
</context>
<context>
    <name>NodetreeModel</name>
    <message>
        <source>%1 %2 (%3 are unavailable for the current camera)</source>
        <translation>%1 %2 (%3개는 현재 카메라에서 사용할 수 없음)</translation>
    </message>
    <message>
        <source>%1 %2 (%3 is unavailable for the current camera)</source>
        <translation>%1 %2 (%3개는 현재 카메라에서 사용할 수 없음)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Favorites&lt;/h3&gt;&lt;b&gt;This node contains a list of features selected by the user&lt;/b&gt;&lt;br&gt;&lt;br&gt;To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.&lt;br&gt;Favorites can be moved up and down within the list as well as removed from the list by right-clicking an item and choosing the appropriate option from the context menu.</source>
        <translation>&lt;h3&gt;즐겨찾기&lt;/h3&gt;&lt;b&gt;이 노드에는 사용자가 선택한 기능 목록이 있습니다&lt;/b&gt;&lt;br&gt;&lt;br&gt;기능을 추가하려면 기능을 마우스 오른쪽 단추로 클릭하고 상황에 맞는 메뉴에서 '즐겨찾기에 추가'를 선택하십시오. 끌어서 놓기로 즐겨찾기에 기능을 추가할 수도 있습니다.&lt;br&gt;항목을 마우스 오른쪽 단추로 클릭하고 상황에 맞는 메뉴에서 해당 옵션을 선택하면 목록에서 즐겨찾기를 위아래로 이동하거나 목록에서 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add favorites by right-clicking a feature below.</source>
        <translation>아래 기능을 우클릭해 즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Failed to get a feature value</source>
        <translation>기능 값을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get the node 'Root' from the node map</source>
        <translation>노드 맵에서 'Root' 노드를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set a feature value.</source>
        <translation>기능 값을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.</source>
        <translation>기능을 추가하려면 기능을 마우스 오른쪽 단추로 클릭하고 상황에 맞는 메뉴에서 '즐겨찾기에 추가'를 선택하십시오. 끌어서 놓기로 즐겨찾기에 기능을 추가할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>NodetreeView</name>
    <message>
        <source>No search results found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
</context>
<context>
    <name>NodetreeWidget</name>
    <message>
        <source>&lt;B&gt;%1 search results (%2 of them visible at higher user level)&lt;/B&gt;</source>
        <translation>&lt;B&gt;검색 결과 %1개(그중 %2개는 더 높은 사용자 수준에서 표시)&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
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
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>폴링</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Search (%1)</source>
        <translation>검색(%1)</translation>
    </message>
</context>
<context>
    <name>NodetreeWidgetClass</name>
    <message>
        <source>NodetreeWidget</source>
        <translation>NodetreeWidget</translation>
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
        <source>Show Unavailable Favorites</source>
        <translation>사용할 수 없는 즐겨찾기 표시</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Don't show this dialog again</source>
        <translation>이 대화 상자를 다시 표시 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Node is empty.</source>
        <translation>노드가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Node not readable.</source>
        <translation>노드를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Node not writable.</source>
        <translation>노드에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected exception occurred</source>
        <translation>예기치 않은 예외가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>ToolButtonEditor</name>
    <message>
        <source>Execute</source>
        <translation>실행</translation>
    </message>
</context>
<context>
    <name>ZeltoQtSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a whole number: allowed are %2 to %3. The value was not changed.</source>
        <translation>&quot;%1&quot;은(는) 정수가 아닙니다. 허용 범위는 %2 ~ %3입니다. 값이 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is not a step of the increment: allowed are %2 to %3 in steps of %4. The value was not changed.</source>
        <translation>%1은(는) 증분 단위에 맞지 않습니다. 허용 범위는 %2 ~ %3이며 증분 단위는 %4입니다. 값이 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is out of range: allowed are %2 to %3. The value was not changed.</source>
        <translation>%1은(는) 범위를 벗어났습니다. 허용 범위는 %2 ~ %3입니다. 값이 변경되지 않았습니다.</translation>
    </message>
</context>
</TS>
