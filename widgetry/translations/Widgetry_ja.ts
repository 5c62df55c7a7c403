<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>範囲：%1..%2（増分：%3）</translation>
    </message>
</context>
<context>
    <name>Core::Logging</name>
    <message>
        <source>%1 ... (%2 characters in all)</source>
        <translation>%1 ...（全 %2 文字）</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
</context>
<context>
    <name>DoubleComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
</context>
<context>
    <name>DoubleSpinBox</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>範囲：%1..%2（増分：%3）</translation>
    </message>
</context>
<context>
    <name>FavoritesData</name>
    <message>
        <source>Favorites added here could not be kept, as another viewer saved a full list (%1 features, the most it can hold): %2.</source>
        <translation>別のビューアーが満杯のリスト（上限の %1 個の機能）を保存したため、ここで追加したお気に入りは保持できませんでした: %2。</translation>
    </message>
    <message>
        <source>The favorites hold %1 features, the most they can. Remove a favorite to add another.</source>
        <translation>お気に入りには上限の %1 個の機能が登録されています。追加するには、お気に入りを 1 つ削除してください。</translation>
    </message>
</context>
<context>
    <name>FloatEditor</name>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode の動的キャストに失敗しました！</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>範囲：%1..%2（増分：%3）</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>最小値が最大値より大きくなっています！</translation>
    </message>
    <message>
        <source>The minimum value is larger than the to be set node value or the maximum value is smaller than the to be set node value!</source>
        <translation>最小値が設定するノード値より大きいか、最大値が設定するノード値より小さくなっています！</translation>
    </message>
</context>
<context>
    <name>FloatSliderEditor</name>
    <message>
        <source>Could not retrieve an alias node on pNode</source>
        <translation>pNode のエイリアス ノードを取得できませんでした</translation>
    </message>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode の動的キャストに失敗しました！</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>範囲：%1..%2（増分：%3）</translation>
    </message>
    <message>
        <source>The alias increment cannot be '0'!</source>
        <translation>エイリアスの増分を「0」にすることはできません！</translation>
    </message>
    <message>
        <source>The given range or increment information of the given pNode is not valid</source>
        <translation>指定された pNode の範囲または増分の情報が無効です</translation>
    </message>
    <message>
        <source>The minimum allowed value is larger than the to be set node value or the maximum allowed value is smaller than the to be set node value!</source>
        <translation>許容される最小値が設定するノード値より大きいか、許容される最大値が設定するノード値より小さくなっています！</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>最小値が最大値より大きくなっています！</translation>
    </message>
</context>
<context>
    <name>IntEditor</name>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;読み取り不可&gt;</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>範囲：%1..%2</translation>
    </message>
    <message>
        <source>Range: 0x%1..0x%2</source>
        <translation>範囲：0x%1..0x%2</translation>
    </message>
</context>
<context>
    <name>IpAddressWidgetClass</name>
    <message>
        <source>&amp;MAC Address:</source>
        <translation>MAC アドレス(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>サブネット マスク(&amp;S)：</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>デフォルト ゲートウェイ(&amp;G)：</translation>
    </message>
    <message>
        <source>IP &amp;Address:</source>
        <translation>IP アドレス(&amp;A)：</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Please specify an IP address.</source>
        <translation>IP アドレスを指定してください。</translation>
    </message>
</context>
<context>
    <name>NodetreeINodeItem</name>
    <message>
        <source>&lt;not available&gt;</source>
        <translation>&lt;使用不可&gt;</translation>
    </message>
    <message>
        <source>&lt;not implemented&gt;</source>
        <translation>&lt;未実装&gt;</translation>
    </message>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;読み取り不可&gt;</translation>
    </message>
    <message>
        <source>Locked while the camera streams; stop grabbing to change it.</source>
        <translation>カメラのストリーミング中はロックされています。変更するには取得を停止してください。</translation>
    </message>
</context>
<context>
    <name>NodetreeModel</name>
    <message>
        <source>%1 %2 (%3 are unavailable for the current camera)</source>
        <translation>%1 %2（うち %3 個は現在のカメラでは使用できません）</translation>
    </message>
    <message>
        <source>%1 %2 (%3 is unavailable for the current camera)</source>
        <translation>%1 %2（うち %3 個は現在のカメラでは使用できません）</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Favorites&lt;/h3&gt;&lt;b&gt;This node contains a list of features selected by the user&lt;/b&gt;&lt;br&gt;&lt;br&gt;To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.&lt;br&gt;Favorites can be moved up and down within the list as well as removed from the list by right-clicking an item and choosing the appropriate option from the context menu.</source>
        <translation>&lt;h3&gt;お気に入り&lt;/h3&gt;&lt;b&gt;このノードには、ユーザーが選択した機能の一覧が含まれます&lt;/b&gt;&lt;br&gt;&lt;br&gt;機能を追加するには、機能を右クリックしてコンテキスト メニューから「お気に入りに追加」を選択します。ドラッグ アンド ドロップでお気に入りに追加することもできます。&lt;br&gt;項目を右クリックしてコンテキスト メニューから該当するオプションを選択すると、一覧内でお気に入りを上下に移動したり、一覧から削除したりできます。</translation>
    </message>
    <message>
        <source>Add favorites by right-clicking a feature below.</source>
        <translation>下の機能を右クリックしてお気に入りに追加</translation>
    </message>
    <message>
        <source>Failed to get a feature value</source>
        <translation>機能の値を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to get the node 'Root' from the node map</source>
        <translation>ノード マップからノード「Root」を取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to set a feature value.</source>
        <translation>機能の値を設定できませんでした。</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.</source>
        <translation>機能を追加するには、機能を右クリックしてコンテキスト メニューから「お気に入りに追加」を選択します。ドラッグ アンド ドロップでお気に入りに追加することもできます。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>NodetreeView</name>
    <message>
        <source>No search results found.</source>
        <translation>検索結果はありません。</translation>
    </message>
</context>
<context>
    <name>NodetreeWidget</name>
    <message>
        <source>&lt;B&gt;%1 search results (%2 of them visible at higher user level)&lt;/B&gt;</source>
        <translation>&lt;B&gt;検索結果 %1 件（うち %2 件はより高いユーザー レベルで表示）&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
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
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Search (%1)</source>
        <translation>検索 (%1)</translation>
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
        <translation>ポーリング(&amp;O)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refreshes the  feature tree</source>
        <translation>機能ツリーを更新します</translation>
    </message>
    <message>
        <source>Show Unavailable Favorites</source>
        <translation>使用できないお気に入りを表示</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Don't show this dialog again</source>
        <translation>今後このダイアログを表示しない(&amp;D)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Node is empty.</source>
        <translation>ノードが空です。</translation>
    </message>
    <message>
        <source>Node not readable.</source>
        <translation>ノードを読み取れません。</translation>
    </message>
    <message>
        <source>Node not writable.</source>
        <translation>ノードに書き込めません。</translation>
    </message>
    <message>
        <source>Unexpected exception occurred</source>
        <translation>予期しない例外が発生しました</translation>
    </message>
</context>
<context>
    <name>ToolButtonEditor</name>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>ZeltoQtSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a whole number: allowed are %2 to %3. The value was not changed.</source>
        <translation>「%1」は整数ではありません。許容範囲は %2 から %3 です。値は変更されていません。</translation>
    </message>
    <message>
        <source>%1 is not a step of the increment: allowed are %2 to %3 in steps of %4. The value was not changed.</source>
        <translation>%1 は増分のステップに一致しません。許容範囲は %2 から %3 で、ステップは %4 です。値は変更されていません。</translation>
    </message>
    <message>
        <source>%1 is out of range: allowed are %2 to %3. The value was not changed.</source>
        <translation>%1 は範囲外です。許容範囲は %2 から %3 です。値は変更されていません。</translation>
    </message>
</context>
</TS>
