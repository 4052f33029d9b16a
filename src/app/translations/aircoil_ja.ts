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
        <source>Any of these may add --lang en|ja.

Inductance of a close-wound, single-layer, air-core coil as the window computes it:
the handbook approximation, the window&apos;s own two formulas (a rational form where
twice the length is at most the diameter, a logarithmic form beyond). It is not the
inductance of the coil as wound, and no factor turns one into the other; see the
manual page, NOTES.

Modes:
  (no argument)  Open the window.
  calc           Print the coil length (mm), then the inductance (µH), one per
                 line, as the window&apos;s boxes show them after a calculation.
  search         Print one row per step, as the window prints them: the turn
                 value T = turns + step x wire diameter, then the latest
                 inductance of the rational form and of the logarithmic form.
  turns          Print one line of eight tab-separated fields (below) for a
                 target inductance: the fewest whole turns that reach it.
  calc &lt; COILS   Without coil options: one coil per line of standard input
                 (coil diameter, wire diameter, turns), separated by tabs, else
                 by semicolons, else by commas; fields may be in double quotes;
                 a first line without numbers is a header. Each line gives one
                 line of output: the length and the inductance, tab-separated.
                 An empty line gives an empty line; a refused line gives empty
                 fields and &quot;line N: ...&quot; on standard error.
  turns &lt; TARGETS  The same for targets (coil diameter, wire diameter, target
                 µH): each line gives the line turns prints (without the
                 header), a refused line eight empty fields.

</source>
        <translation>これらのどれにも --lang en|ja を付けられます。

密巻・単層の空芯コイルのインダクタンスを、ウインドウと同じ式で計算します:
ハンドブックの近似式、すなわちウインドウ独自の二つの式（長さの 2 倍が直径以下
なら有理式、それを超えれば対数式）です。巻いたとおりのコイルのインダクタンス
ではなく、一方を他方に換える係数もありません。マニュアルページの NOTES を
見てください。

モード:
  （引数なし）   ウインドウを開きます。
  calc           コイルの長さ（㎜）とインダクタンス（μＨ）をこの順に一行ずつ、
                 計算のあとウインドウの欄に出るとおりに書き出します。
  search         一ステップ一行で、ウインドウが印字するとおりに書き出します:
                 ターン値 T = 巻数 + ステップ × 線径、続いて有理式と対数式の
                 それぞれ最新のインダクタンス。
  turns          目標のインダクタンスに届く最少の整数の巻数について、タブ区切り
                 の八つの欄（下記）を一行に書き出します。
  calc &lt; COILS   コイルのオプションがないとき: 標準入力の一行に一つずつコイルを
                 読みます（コイルの直径、線径、巻数をタブで、なければセミコロンで、
                 それもなければコンマで区切る。欄は二重引用符で囲んでもよい。数の
                 ない最初の行は見出し）。一行ごとに長さとインダクタンスを
                 タブ区切りで一行に書き出します。空の行には空の行を書きます。
                 受け付けられない行は空の欄になり、標準エラーに「N 行目: ...」と
                 書きます。
  turns &lt; TARGETS  目標についても同じです（コイルの直径、線径、目標 μＨ）: 一行
                 ごとに turns の書き出す行を（見出しなしで）書き、受け付けられない
                 行は八つの空の欄になります。

</translation>
    </message>
    <message>
        <source>Fields of turns, with their --tsv header names:
  1 turns               N, the fewest whole turns whose inductance reaches the target
  2 length_mm           the length of N turns (mm), as the length box shows it
  3 microhenries        the inductance of N turns (µH), as the inductance box shows it
  4 turns_below         N - 1 (fields 4 to 6 are empty when N is 1)
  5 length_below_mm     the length of N - 1 turns (mm)
  6 microhenries_below  the inductance of N - 1 turns (µH), short of the target
  7 exact_turns         n*, the smallest number of turns that reaches the target
  8 exact_length_mm     the length of n* turns (mm)

</source>
        <translation>turns の欄（--tsv の見出しの名前つき）:
  1 turns               N: インダクタンスが目標に届く最少の整数の巻数
  2 length_mm           N ターンの長さ（㎜）。長さの欄に出るとおり
  3 microhenries        N ターンのインダクタンス（μＨ）。インダクタンスの欄に出るとおり
  4 turns_below         N - 1（N が 1 のとき 4 から 6 の欄は空）
  5 length_below_mm     N - 1 ターンの長さ（㎜）
  6 microhenries_below  N - 1 ターンのインダクタンス（μＨ）。目標に届きません
  7 exact_turns         n*: 目標に届く最小の巻数（端数つき）
  8 exact_length_mm     n* ターンの長さ（㎜）

</translation>
    </message>
    <message>
        <source>The coil as wound (wind a coil by this figure):
  wound          Print one line of five tab-separated fields for a coil as wound:
                 1 length_mm             its length, turns x pitch (mm)
                 2 wound_microhenries    the inductance as wound (µH): Nagaoka&apos;s
                                         current sheet with Rosa&apos;s corrections for
                                         round wire, on the mean diameter (coil
                                         diameter + wire diameter)
                 3 program_microhenries  the program&apos;s figure for the same coil
                                         diameter, wire diameter and turns (µH)
                 4 wire_length_mm        the wire&apos;s helix, without leads (mm)
                 5 resistance_ohms       annealed copper at 20 °C (Ω)
  wound &lt; COILS  The same per line: coil diameter, wire diameter, turns, and
                 optionally the copper diameter and the pitch.
  turns --wound  The eight fields of turns for the coil as wound (lengths are
                 turns x pitch); its TARGETS lines may add the copper diameter
                 and the pitch too.
A coil is refused, with the reason on standard error and exit status 2, when a
size is not above zero, the copper is thicker than the wire, the pitch is below
the wire diameter, or it has fewer than one turn.

</source>
        <translation>巻いたままのコイル（コイルはこの値で巻きます）:
  wound          巻いたままのコイルについて、タブ区切りの五つの欄を一行に書きます:
                 1 length_mm             長さ。巻数 x ピッチ（㎜）
                 2 wound_microhenries    巻いたままのインダクタンス（μＨ）: 平均
                                         直径（コイルの直径 + 線径）での長岡の
                                         電流シートに、丸線のローザ補正を加えた値
                 3 program_microhenries  同じコイルの直径、線径、巻数でのこの
                                         プログラムの値（μＨ）
                 4 wire_length_mm        線のらせんの長さ。引き出し線を除く（㎜）
                 5 resistance_ohms       20 ℃ の焼きなまし銅の抵抗（Ω）
  wound &lt; COILS  行ごとに同じことをします: コイルの直径、線径、巻数と、省略
                 できる銅線径とピッチ。
  turns --wound  巻いたままのコイルについての turns の八つの欄（長さは巻数 x
                 ピッチ）。TARGETS の行にも銅線径とピッチを加えられます。
大きさがゼロ以上でないとき、銅線が線より太いとき、ピッチが線径より小さいとき、
巻数が 1 より少ないときは、理由を標準エラーに書き、終了ステータス 2 で終わります。

</translation>
    </message>
    <message>
        <source>Options:
  --coil-diameter TEXT  coil diameter b in millimetres (calc, search, turns)
  --wire-diameter TEXT  wire diameter in millimetres (calc, search, turns)
  --turns TEXT          number of turns (calc, search)
  --steps TEXT          number of search steps (search)
  --inductance TEXT     the target inductance in microhenries (turns)
  --copper-diameter TEXT  the bare copper in millimetres, at most the wire
                        diameter (wound, turns --wound; default: the wire)
  --pitch TEXT          centre to centre of neighbouring turns in millimetres,
                        at least the wire diameter (wound, turns --wound;
                        default: the wire diameter, turn against turn)
  --wound               turns: the turns for the coil as wound
  --tsv                 a header line, then tab-separated numbers, each the
                        shortest decimal that reads back to the same value:
                        search: turns, rational_uH, logarithmic_uH (a field is
                        empty while its form has no value yet);
                        turns: the eight fields above;
                        wound: the five fields above;
                        calc &lt; COILS: length and inductance, without a header;
                        turns &lt; TARGETS, wound &lt; COILS: their fields,
                        without a header
  --svg                 search: the plot as an SVG image (at most %1 steps;
                        more give exit status %2 and no output)
  --lang en|ja          the language of this run (see Language)
  -h, --help            print this help and exit
  --version             print the version and exit

</source>
        <translation>オプション:
  --coil-diameter TEXT  コイルの直径 b（ミリメートル。calc、search、turns）
  --wire-diameter TEXT  線径（ミリメートル。calc、search、turns）
  --turns TEXT          巻数（ターン。calc、search）
  --steps TEXT          サーチのステップ数（search）
  --inductance TEXT     目標のインダクタンス（マイクロヘンリー。turns）
  --copper-diameter TEXT  銅線の直径（ミリメートル。線径以下。wound、turns --wound。
                        省略すると線径）
  --pitch TEXT          隣り合う巻きの中心の間隔（ミリメートル。線径以上。wound、
                        turns --wound。省略すると線径、密巻き）
  --wound               turns: 巻いたままのコイルの巻数を求めます
  --tsv                 見出し行と、タブ区切りの数値（どれも同じ値に読み戻せる
                        最短の十進数）:
                        search: turns、rational_uH、logarithmic_uH（その式に
                        まだ値がない間は空の欄）。
                        turns: 上の八つの欄。
                        wound: 上の五つの欄。
                        calc &lt; COILS: 長さとインダクタンス（見出しなし）。
                        turns &lt; TARGETS、wound &lt; COILS: それぞれの欄（見出しなし）
  --svg                 search: グラフを SVG 画像で（%1 ステップまで。
                        それを超えると終了ステータス %2 で、何も書き出しません）
  --lang en|ja          この実行の言語（「言語」を参照）
  -h, --help            このヘルプを表示して終了します
  --version             バージョンを表示して終了します

</translation>
    </message>
    <message>
        <source>Each TEXT is read as the window reads a box: &quot;20mm&quot; is 20, &quot;1,5&quot; is 1, text
without a number is 0. Other text after the number than the option&apos;s own unit
(mm; µH or uH) is named on standard error, once per value (with its line number
in COILS and TARGETS); the result is the same. A value may also follow &apos;=&apos;:
--turns=-5.

</source>
        <translation>TEXT はウインドウの欄と同じように読みます: 「20mm」は 20、「1,5」は 1、
数のない文字列は 0 です。数値の後にオプションの単位（㎜ か mm、μＨ か µH か uH）
以外の文字があると、値ごとに一度、標準エラーにそう書きます（COILS と TARGETS
では行番号つき）。結果は変わりません。値は「=」の後に続けても書けます:
--turns=-5

</translation>
    </message>
    <message>
        <source>Exit status:
  %1success
  %2the window could not be opened (no display)
  %3the warning &quot;%7&quot; on standard error: an input was refused,
      or a search step cannot be computed (the rows before it are printed), or
      a line of COILS or TARGETS was refused
  %4the command line is wrong, or search --svg with more than %8 steps
  %5an internal failure, such as memory running out
  %6the input could not be read or the output could not be written

</source>
        <translation>終了ステータス:
  %1成功
  %2ウインドウを開けない（ディスプレイがない）
  %3標準エラーに警告「%7」: 入力が受け付けられないか、
      サーチのステップが計算できない（その前の行は書き出されます）か、
      COILS か TARGETS の行が受け付けられない
  %4コマンドラインの誤り、または %8 ステップを超える search --svg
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
  --lang en|ja          ウインドウ、このヘルプ、標準エラーの警告とメッセージ、
                        グラフの文字の言語（どのモードでも。数値はどちらでも
                        同じ）。指定がなければウインドウで最後に選んだ言語、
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
