#pragma once
// The files of the dat folder, relative to the program's folder.
namespace qj::dat {

inline constexpr char Folder[] = "dat/";
inline constexpr char RavOdiIndex[] = "dat/RavOdi.dat";
inline constexpr char ChengYuIndex[] = "dat/ChengYu.dat";
inline constexpr char RavOdiDatabase[] = "dat/RavOdi.db";
inline constexpr char ChengYuDatabase[] = "dat/ChengYu.db";
inline constexpr char FullWordList[] = "dat/ChengYu.txt";
inline constexpr char MiniWordList[] = "dat/MinChengYu.txt";
inline constexpr char Settings[] = "dat/set.ini";
inline constexpr char AppSettings[] = "dat/app.ini";
inline constexpr char MakerPage[] = "dat/qingjian.html";
inline constexpr char StrokeFile[] = "dat/BiShun.dat";
// Each character record's readings with tone numbers ("zhong1,zhong4"), a line a record.
inline constexpr char ToneTable[] = "dat/PinYinTone.txt";
// Each character of GBK that OpenCC's t2s changes, with its simplified form (GBK lines
// "長\t长"), written by the data build with the converter the program uses.
inline constexpr char SimplifiedTable[] = "dat/FanJian.txt";
// Beside the settings file, wherever that is: the entries seen and the word book (UTF-8).
inline constexpr char HistoryFile[] = "history.txt";
inline constexpr char WordBookFile[] = "shengci.txt";

}  // namespace qj::dat
