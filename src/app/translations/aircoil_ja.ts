<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Help</name>
    <message>
        <source>Usage:
</source>
        <translation>使い方:
</translation>
    </message>
    <message>
        <source>Inductance of a close-wound, single-layer, air-core coil.

Modes:
  (no argument)  Open the window.
  calc           Print the coil length (mm) and then the inductance (uH), one per
                 line, as the window&apos;s boxes show them after a calculation.
  calc &lt; COILS   Without coil options: one coil per line of standard input
                 (coil diameter, wire diameter, turns, separated by tabs, else
                 by semicolons, else by commas; fields may be in double quotes;
                 a first line without numbers is a header). Prints one line per
                 line: the length and the inductance, tab-separated; an empty
                 line gives an empty line; a refused coil gives empty fields and
                 &quot;line N: ...&quot; on standard error.
  search         Print one row per step, as the window prints them: the turn value
                 T = turns + step x wire diameter, then the latest inductance of
                 the rational form and of the logarithmic form.

</source>
        <translation>空芯コイル（密着巻き・単層）のインダクタンスを計算します。

モード:
  （引数なし）   ウインドウを開きます。
  calc           コイルの長さ（㎜）とインダクタンス（μＨ）をこの順に一行ずつ、
                 計算のあとウインドウの欄に出るとおりに書き出します。
  calc &lt; COILS   コイルのオプションがないとき: 標準入力の一行に一つずつコイルを
                 読みます（コイルの直径、線径、巻数をタブで、なければセミコロンで、
                 それもなければコンマで区切る。欄は二重引用符で囲んでもよい。数の
                 ない最初の行は見出し）。一行ごとに長さとインダクタンスを
                 タブ区切りで一行に書き出します。空の行には空の行を書きます。
                 受け付けられないコイルは空の欄になり、標準エラーに
                 「N 行目: ...」と書きます。
  search         一ステップ一行で、ウインドウが印字するとおりに書き出します:
                 ターン値 T = 巻数 + ステップ × 線径、続いて有理式と対数式の
                 それぞれ最新のインダクタンス。

</translation>
    </message>
    <message>
        <source>Turns for a target inductance:
  turns          Print one line, tab-separated: the smallest whole number of
                 turns N whose inductance reaches the target, its length (mm)
                 and inductance (uH) as the window&apos;s boxes show them; N - 1
                 with its length and inductance (empty when N is 1); the exact
                 turns, the smallest number of turns that reaches the target,
                 and its length. --tsv: a header line, then the same as numbers.
  turns &lt; TARGETS  Without coil options: one target per line of standard input
                 (coil diameter, wire diameter, target uH), read as calc reads
                 COILS; prints the line turns prints for each. Refused targets
                 end as refused coils of calc do.
  --inductance TEXT  the target inductance in microhenries (turns only)

</source>
        <translation>目標のインダクタンスになる巻数:
  turns          タブ区切りで一行に書き出します: インダクタンスが目標に届く
                 最小の整数の巻数 N、その長さ（㎜）とインダクタンス（μＨ）を
                 ウインドウの欄に出るとおりに。N - 1 とその長さとインダクタンス
                 （N が 1 のときは空）。目標に届く最小の巻数（端数つき）と
                 その長さ。--tsv: 見出し行と、同じものを数値で。
  turns &lt; TARGETS  コイルのオプションがないとき: 標準入力の一行に一つずつ
                 目標を読みます（コイルの直径、線径、目標 μＨ。calc が COILS を
                 読むのと同じ読み方）。それぞれに turns の書き出す行を書きます。
                 受け付けられない目標は calc の受け付けられないコイルと同じ扱いです。
  --inductance TEXT  目標のインダクタンス（マイクロヘンリー。turns のみ）

</translation>
    </message>
    <message>
        <source>Options:
  --coil-diameter TEXT  coil diameter b in millimetres
  --wire-diameter TEXT  wire diameter in millimetres
  --turns TEXT          number of turns
  --steps TEXT          number of search steps (search only)
  --tsv                 search: a header line, then tab-separated numbers
                        (turns, rational form uH, logarithmic form uH);
                        calc &lt; COILS: length and inductance as numbers
  --svg                 search: the plot as an SVG image (at most %1 steps;
                        more give exit status %2 and no output)
  -h, --help            print this help and exit
  --version             print the version and exit

</source>
        <translation>オプション:
  --coil-diameter TEXT  コイルの直径 b（ミリメートル）
  --wire-diameter TEXT  線径（ミリメートル）
  --turns TEXT          巻数（ターン）
  --steps TEXT          サーチのステップ数（search のみ）
  --tsv                 search: 見出し行と、タブ区切りの数値
                        （ターン値、有理式 μＨ、対数式 μＨ）。
                        calc &lt; COILS: 長さとインダクタンスを数値で
  --svg                 search: グラフを SVG 画像で（%1 ステップまで。
                        それを超えると終了ステータス %2 で、何も書き出しません）
  -h, --help            このヘルプを表示して終了します
  --version             バージョンを表示して終了します

</translation>
    </message>
    <message>
        <source>Each TEXT is read as the window reads a box: &quot;20mm&quot; is 20, &quot;1,5&quot; is 1, text
without a number is 0. A value may also follow &apos;=&apos;: --turns=-5.

</source>
        <translation>TEXT はウインドウの欄と同じように読みます: 「20mm」は 20、「1,5」は 1、
数のない文字列は 0 です。値は「=」の後に続けても書けます: --turns=-5

</translation>
    </message>
    <message>
        <source>Exit status:
  %1success
  %2the window could not be opened (no display)
  %3the warning &quot;ゼロ以上再入力&quot; on standard error: an input was refused, or
      a search step cannot be computed (the rows before it are printed), or
      a line of COILS was refused
  %4the command line is wrong
  %5an internal failure, such as memory running out
  %6the input could not be read or the output could not be written

</source>
        <translation>終了ステータス:
  %1成功
  %2ウインドウを開けない（ディスプレイがない）
  %3標準エラーに警告「ゼロ以上再入力」: 入力が受け付けられないか、
      サーチのステップが計算できない（その前の行は書き出されます）か、
      COILS の行が受け付けられない
  %4コマンドラインの誤り
  %5内部の失敗（メモリ不足など）
  %6入力を読めないか、出力を書き込めない

</translation>
    </message>
    <message>
        <source>Language:
  --lang en|ja          the language of the window, this help, the warning and
                        the messages on standard error and the plot&apos;s words, in
                        any mode (the numbers are the same in both). Without it:
                        the language last chosen in the window, else Japanese.

</source>
        <translation>言語:
  --lang en|ja          ウィンドウ、このヘルプ、標準エラーの警告とメッセージ、
                        グラフの文字の言語（どのモードでも。数値はどちらでも
                        同じ）。指定がなければウィンドウで最後に選んだ言語、
                        それもなければ日本語。

</translation>
    </message>
    <message>
        <source>Example:
</source>
        <translation>例:
</translation>
    </message>
</context>
</TS>
