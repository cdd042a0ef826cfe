-- The master database as the app ships it: dog breeds, breeding outcomes, skills, player levels
-- and stage coins. SAMPLE DATA: plausible values for development and tests, not the game's tuning.
BEGIN;

CREATE TABLE mst_cat (
    id INTEGER NOT NULL PRIMARY KEY,
    name TEXT, name_en TEXT,
    image_id INTEGER NOT NULL DEFAULT 0,
    pattern_id INTEGER NOT NULL DEFAULT 0,
    need_stroke INTEGER NOT NULL DEFAULT 0,
    need_eat INTEGER NOT NULL DEFAULT 0,
    skill_id INTEGER NOT NULL DEFAULT 0,
    skill_score_id INTEGER NOT NULL DEFAULT 0,
    skill_value INTEGER NOT NULL DEFAULT 0,
    stage_no INTEGER NOT NULL DEFAULT 0,
    condition_patterns1 INTEGER NOT NULL DEFAULT 0, condition_patterns1_value INTEGER NOT NULL DEFAULT 0,
    condition_patterns2 INTEGER NOT NULL DEFAULT 0, condition_patterns2_value INTEGER NOT NULL DEFAULT 0,
    condition_patterns3 INTEGER NOT NULL DEFAULT 0, condition_patterns3_value INTEGER NOT NULL DEFAULT 0,
    description TEXT, description_en TEXT
);
CREATE TABLE mst_level (
    id INTEGER NOT NULL PRIMARY KEY,
    star INTEGER NOT NULL DEFAULT 0,
    item_type INTEGER NOT NULL DEFAULT 0,
    item_num INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE mst_mix (
    id INTEGER NOT NULL PRIMARY KEY,
    probability1 INTEGER NOT NULL DEFAULT 0, born_id1 INTEGER NOT NULL DEFAULT 0,
    probability2 INTEGER NOT NULL DEFAULT 0, born_id2 INTEGER NOT NULL DEFAULT 0,
    probability3 INTEGER NOT NULL DEFAULT 0, born_id3 INTEGER NOT NULL DEFAULT 0,
    probability4 INTEGER NOT NULL DEFAULT 0, born_id4 INTEGER NOT NULL DEFAULT 0,
    probability5 INTEGER NOT NULL DEFAULT 0, born_id5 INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE mst_skill (
    id INTEGER NOT NULL PRIMARY KEY,
    type INTEGER NOT NULL DEFAULT 0,
    change INTEGER NOT NULL DEFAULT 0,
    block INTEGER NOT NULL DEFAULT 0,
    power INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL DEFAULT 0,
    description TEXT, description_en TEXT
);
CREATE TABLE mst_stage_coin (
    id INTEGER NOT NULL PRIMARY KEY,
    star1 INTEGER NOT NULL DEFAULT 0,
    star2 INTEGER NOT NULL DEFAULT 0,
    star3 INTEGER NOT NULL DEFAULT 0
);

-- Breeds. stage_no: the stage whose clear can grant the breed, or how else it is obtained
-- (-1 events only, -2 shop, -3 breeding, -4 first dog, -5 continue, -6 badges, -7 love, -8 diamonds).
-- condition_patterns 1 = a stage clear, its value the stars that clear needs; 2 = moves left at the
-- clear, at least the value; -1 = a pattern not used (0 would be a condition that never holds).
-- skill_id and skill_score_id are 1-based positions in mst_skill; skill_value the coins that unlock it.
INSERT INTO mst_cat VALUES(1, '柴犬', 'Shiba Inu', 1, 1, 37, 15, 1, 11, 750, -4, 0, 0, -1, 0, -1, 0, 'さいしょのなかまだよ', 'Your first companion');
INSERT INTO mst_cat VALUES(2, 'トイプードル', 'Toy Poodle', 2, 2, 44, 20, 2, 12, 1000, 10, 1, 3, -1, 0, -1, 0, 'ステージ10をクリアするとなかまになるかも', 'May join you when you clear stage 10');
INSERT INTO mst_cat VALUES(3, 'チワワ', 'Chihuahua', 3, 3, 51, 25, 3, 13, 1250, 20, 1, 1, -1, 0, -1, 0, 'ステージ20をクリアするとなかまになるかも', 'May join you when you clear stage 20');
INSERT INTO mst_cat VALUES(4, 'ミニチュアダックスフンド', 'Miniature Dachshund', 4, 4, 58, 30, 4, 11, 1500, 30, 1, 2, -1, 0, -1, 0, 'ステージ30をクリアするとなかまになるかも', 'May join you when you clear stage 30');
INSERT INTO mst_cat VALUES(5, 'ポメラニアン', 'Pomeranian', 5, 5, 65, 35, 5, 12, 1750, 40, 1, 3, -1, 0, -1, 0, 'ステージ40をクリアするとなかまになるかも', 'May join you when you clear stage 40');
INSERT INTO mst_cat VALUES(6, 'ヨークシャーテリア', 'Yorkshire Terrier', 6, 6, 72, 40, 6, 13, 2000, 50, 1, 1, -1, 0, -1, 0, 'ステージ50をクリアするとなかまになるかも', 'May join you when you clear stage 50');
INSERT INTO mst_cat VALUES(7, 'フレンチブルドッグ', 'French Bulldog', 7, 7, 79, 14, 7, 11, 2250, 60, 1, 2, -1, 0, -1, 0, 'ステージ60をクリアするとなかまになるかも', 'May join you when you clear stage 60');
INSERT INTO mst_cat VALUES(8, 'パグ', 'Pug', 8, 8, 86, 19, 8, 12, 2500, 70, 1, 3, -1, 0, -1, 0, 'ステージ70をクリアするとなかまになるかも', 'May join you when you clear stage 70');
INSERT INTO mst_cat VALUES(9, 'シーズー', 'Shih Tzu', 9, 1, 93, 24, 9, 13, 2750, 80, 1, 1, -1, 0, -1, 0, 'ステージ80をクリアするとなかまになるかも', 'May join you when you clear stage 80');
INSERT INTO mst_cat VALUES(10, 'マルチーズ', 'Maltese', 10, 2, 100, 29, 10, 11, 3000, 90, 1, 2, -1, 0, -1, 0, 'ステージ90をクリアするとなかまになるかも', 'May join you when you clear stage 90');
INSERT INTO mst_cat VALUES(11, 'ミニチュアシュナウザー', 'Miniature Schnauzer', 11, 3, 36, 34, 1, 12, 500, 100, 1, 3, -1, 0, -1, 0, 'ステージ100をクリアするとなかまになるかも', 'May join you when you clear stage 100');
INSERT INTO mst_cat VALUES(12, 'ウェルシュ・コーギー', 'Welsh Corgi', 12, 4, 43, 39, 2, 13, 750, 110, 1, 1, -1, 0, -1, 0, 'ステージ110をクリアするとなかまになるかも', 'May join you when you clear stage 110');
INSERT INTO mst_cat VALUES(13, 'ビーグル', 'Beagle', 13, 5, 50, 13, 3, 11, 1000, 120, 1, 2, -1, 0, -1, 0, 'ステージ120をクリアするとなかまになるかも', 'May join you when you clear stage 120');
INSERT INTO mst_cat VALUES(14, 'ゴールデンレトリバー', 'Golden Retriever', 14, 6, 57, 18, 4, 12, 1250, 130, 1, 3, -1, 0, -1, 0, 'ステージ130をクリアするとなかまになるかも', 'May join you when you clear stage 130');
INSERT INTO mst_cat VALUES(15, 'ラブラドールレトリバー', 'Labrador Retriever', 15, 7, 64, 23, 5, 13, 1500, 140, 1, 1, -1, 0, -1, 0, 'ステージ140をクリアするとなかまになるかも', 'May join you when you clear stage 140');
INSERT INTO mst_cat VALUES(16, 'ボーダーコリー', 'Border Collie', 16, 8, 71, 28, 6, 11, 1750, 150, 1, 2, -1, 0, -1, 0, 'ステージ150をクリアするとなかまになるかも', 'May join you when you clear stage 150');
INSERT INTO mst_cat VALUES(17, 'シベリアンハスキー', 'Siberian Husky', 17, 1, 78, 33, 7, 12, 2000, -2, -1, 0, -1, 0, -1, 0, 'ショップでむかえられるよ', 'Adopt this dog at the shop');
INSERT INTO mst_cat VALUES(18, '秋田犬', 'Akita', 18, 2, 85, 38, 8, 13, 2250, -2, -1, 0, -1, 0, -1, 0, 'ショップでむかえられるよ', 'Adopt this dog at the shop');
INSERT INTO mst_cat VALUES(19, 'パピヨン', 'Papillon', 19, 3, 92, 12, 9, 11, 2500, -3, -1, 0, -1, 0, -1, 0, 'わんこの赤ちゃんとして生まれるよ', 'Born as a puppy from breeding');
INSERT INTO mst_cat VALUES(20, 'キャバリア', 'Cavalier', 20, 4, 99, 17, 10, 12, 2750, -3, -1, 0, -1, 0, -1, 0, 'わんこの赤ちゃんとして生まれるよ', 'Born as a puppy from breeding');
INSERT INTO mst_cat VALUES(21, 'ジャックラッセルテリア', 'Jack Russell Terrier', 21, 5, 35, 22, 1, 13, 3000, -3, -1, 0, -1, 0, -1, 0, 'わんこの赤ちゃんとして生まれるよ', 'Born as a puppy from breeding');
INSERT INTO mst_cat VALUES(22, 'ボストンテリア', 'Boston Terrier', 22, 6, 42, 27, 2, 11, 500, -5, 0, 0, -1, 0, -1, 0, 'コンティニューするとなかまになるかも', 'May join you when you continue a stage');
INSERT INTO mst_cat VALUES(23, 'バーニーズ', 'Bernese Mountain Dog', 23, 7, 49, 32, 3, 12, 750, -6, -1, 0, -1, 0, -1, 0, 'バッジを集めるとなかまになるよ', 'Collect badges to meet this dog');
INSERT INTO mst_cat VALUES(24, 'サモエド', 'Samoyed', 24, 8, 56, 37, 4, 13, 1000, -7, -1, 0, -1, 0, -1, 0, '愛情度MAXのわんこを増やすと会えるよ', 'Raise more dogs to full love');
INSERT INTO mst_cat VALUES(25, 'ダルメシアン', 'Dalmatian', 25, 1, 63, 11, 5, 11, 1250, -8, -1, 0, -1, 0, -1, 0, 'ダイヤでむかえられるよ', 'Adopt this dog with diamonds');
INSERT INTO mst_cat VALUES(26, 'ペキニーズ', 'Pekingese', 26, 2, 70, 16, 6, 12, 1500, -1, -1, 0, -1, 0, -1, 0, 'イベントでしか会えないよ', 'Only met at events');
INSERT INTO mst_cat VALUES(27, '狆', 'Japanese Chin', 27, 3, 77, 21, 7, 13, 1750, -1, -1, 0, -1, 0, -1, 0, 'イベントでしか会えないよ', 'Only met at events');
INSERT INTO mst_cat VALUES(28, '日本スピッツ', 'Japanese Spitz', 28, 4, 84, 26, 8, 11, 2000, 160, 1, 2, -1, 0, -1, 0, 'ステージ160をクリアするとなかまになるかも', 'May join you when you clear stage 160');
INSERT INTO mst_cat VALUES(29, 'ミニチュアピンシャー', 'Miniature Pinscher', 29, 5, 91, 31, 9, 12, 2250, 170, 1, 3, -1, 0, -1, 0, 'ステージ170をクリアするとなかまになるかも', 'May join you when you clear stage 170');
INSERT INTO mst_cat VALUES(30, 'ビションフリーゼ', 'Bichon Frise', 30, 6, 98, 36, 10, 13, 2500, 180, 1, 1, -1, 0, -1, 0, 'ステージ180をクリアするとなかまになるかも', 'May join you when you clear stage 180');
INSERT INTO mst_cat VALUES(31, '豆柴', 'Mame Shiba', 31, 7, 34, 10, 1, 11, 2750, 190, 1, 2, -1, 0, -1, 0, 'ステージ190をクリアするとなかまになるかも', 'May join you when you clear stage 190');

-- Breeding patterns: five (weight, breed) outcomes each.
INSERT INTO mst_mix VALUES(1, 50, 1, 20, 19, 15, 20, 10, 21, 5, 31);
INSERT INTO mst_mix VALUES(2, 40, 2, 25, 19, 20, 30, 10, 10, 5, 20);
INSERT INTO mst_mix VALUES(3, 40, 3, 30, 5, 15, 19, 10, 29, 5, 21);
INSERT INTO mst_mix VALUES(4, 45, 4, 25, 13, 15, 21, 10, 20, 5, 19);
INSERT INTO mst_mix VALUES(5, 40, 7, 30, 8, 15, 22, 10, 20, 5, 21);
INSERT INTO mst_mix VALUES(6, 35, 14, 30, 15, 20, 19, 10, 16, 5, 20);
INSERT INTO mst_mix VALUES(7, 40, 12, 25, 1, 20, 31, 10, 21, 5, 19);
INSERT INTO mst_mix VALUES(8, 30, 17, 30, 18, 20, 28, 15, 20, 5, 21);

-- Skills. type 1 random cells, 2 chosen cell, 3 score; block 1 one, 2 plus, 3 column, 4 row, 5 bomb;
-- power: blocks or percent of score; time: cool-down in minutes.
INSERT INTO mst_skill VALUES(1, 1, 1, 1, 3, 30, 'ランダムに3個のブロックを消すよ', 'Clears 3 random blocks');
INSERT INTO mst_skill VALUES(2, 1, 1, 2, 2, 45, 'ランダムに2個の十字を消すよ', 'Clears 2 random crosses');
INSERT INTO mst_skill VALUES(3, 1, 1, 3, 1, 60, 'ランダムに1個のたて一列を消すよ', 'Clears 1 random columns');
INSERT INTO mst_skill VALUES(4, 1, 1, 4, 1, 60, 'ランダムに1個のよこ一列を消すよ', 'Clears 1 random rows');
INSERT INTO mst_skill VALUES(5, 1, 1, 5, 1, 90, 'ランダムに1個のまわりを消すよ', 'Clears 1 random bombs');
INSERT INTO mst_skill VALUES(6, 2, 1, 1, 1, 30, 'えらんだ場所のブロックを消すよ', 'Clears the block at the cell you choose');
INSERT INTO mst_skill VALUES(7, 2, 1, 2, 1, 60, 'えらんだ場所の十字を消すよ', 'Clears the crosse at the cell you choose');
INSERT INTO mst_skill VALUES(8, 2, 1, 3, 1, 60, 'えらんだ場所のたて一列を消すよ', 'Clears the column at the cell you choose');
INSERT INTO mst_skill VALUES(9, 2, 1, 4, 1, 60, 'えらんだ場所のよこ一列を消すよ', 'Clears the row at the cell you choose');
INSERT INTO mst_skill VALUES(10, 2, 1, 5, 1, 120, 'えらんだ場所のまわりを消すよ', 'Clears the bomb at the cell you choose');
INSERT INTO mst_skill VALUES(11, 3, 0, 0, 10, 0, 'スコアが10%アップ', 'Score up 10%');
INSERT INTO mst_skill VALUES(12, 3, 0, 0, 20, 0, 'スコアが20%アップ', 'Score up 20%');
INSERT INTO mst_skill VALUES(13, 3, 0, 0, 30, 0, 'スコアが30%アップ', 'Score up 30%');

-- Player levels: the total stars each level needs and its reward (item_type 1 diamonds, 2 coins).
INSERT INTO mst_level VALUES(1, 0, 2, 100);
INSERT INTO mst_level VALUES(2, 3, 2, 100);
INSERT INTO mst_level VALUES(3, 7, 2, 200);
INSERT INTO mst_level VALUES(4, 13, 2, 200);
INSERT INTO mst_level VALUES(5, 18, 1, 3);
INSERT INTO mst_level VALUES(6, 24, 2, 300);
INSERT INTO mst_level VALUES(7, 31, 2, 400);
INSERT INTO mst_level VALUES(8, 38, 2, 400);
INSERT INTO mst_level VALUES(9, 45, 2, 500);
INSERT INTO mst_level VALUES(10, 52, 1, 3);
INSERT INTO mst_level VALUES(11, 60, 2, 600);
INSERT INTO mst_level VALUES(12, 68, 2, 600);
INSERT INTO mst_level VALUES(13, 76, 2, 700);
INSERT INTO mst_level VALUES(14, 84, 2, 700);
INSERT INTO mst_level VALUES(15, 93, 1, 3);
INSERT INTO mst_level VALUES(16, 101, 2, 800);
INSERT INTO mst_level VALUES(17, 110, 2, 900);
INSERT INTO mst_level VALUES(18, 119, 2, 900);
INSERT INTO mst_level VALUES(19, 129, 2, 1000);
INSERT INTO mst_level VALUES(20, 138, 1, 3);
INSERT INTO mst_level VALUES(21, 147, 2, 1100);
INSERT INTO mst_level VALUES(22, 157, 2, 1100);
INSERT INTO mst_level VALUES(23, 167, 2, 1200);
INSERT INTO mst_level VALUES(24, 177, 2, 1200);
INSERT INTO mst_level VALUES(25, 187, 1, 3);
INSERT INTO mst_level VALUES(26, 197, 2, 1300);
INSERT INTO mst_level VALUES(27, 207, 2, 1400);
INSERT INTO mst_level VALUES(28, 218, 2, 1400);
INSERT INTO mst_level VALUES(29, 228, 2, 1500);
INSERT INTO mst_level VALUES(30, 239, 1, 3);
INSERT INTO mst_level VALUES(31, 250, 2, 1600);
INSERT INTO mst_level VALUES(32, 261, 2, 1600);
INSERT INTO mst_level VALUES(33, 272, 2, 1700);
INSERT INTO mst_level VALUES(34, 283, 2, 1700);
INSERT INTO mst_level VALUES(35, 294, 1, 3);
INSERT INTO mst_level VALUES(36, 305, 2, 1800);
INSERT INTO mst_level VALUES(37, 316, 2, 1900);
INSERT INTO mst_level VALUES(38, 328, 2, 1900);
INSERT INTO mst_level VALUES(39, 340, 2, 2000);
INSERT INTO mst_level VALUES(40, 351, 1, 3);
INSERT INTO mst_level VALUES(41, 363, 2, 2100);
INSERT INTO mst_level VALUES(42, 375, 2, 2100);
INSERT INTO mst_level VALUES(43, 387, 2, 2200);
INSERT INTO mst_level VALUES(44, 399, 2, 2200);
INSERT INTO mst_level VALUES(45, 411, 1, 3);
INSERT INTO mst_level VALUES(46, 423, 2, 2300);
INSERT INTO mst_level VALUES(47, 435, 2, 2400);
INSERT INTO mst_level VALUES(48, 448, 2, 2400);
INSERT INTO mst_level VALUES(49, 460, 2, 2500);
INSERT INTO mst_level VALUES(50, 472, 1, 3);

-- Coins a stage pays for a clear with one, two or three stars.
INSERT INTO mst_stage_coin VALUES(1, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(2, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(3, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(4, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(5, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(6, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(7, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(8, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(9, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(10, 20, 40, 60);
INSERT INTO mst_stage_coin VALUES(11, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(12, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(13, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(14, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(15, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(16, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(17, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(18, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(19, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(20, 25, 50, 75);
INSERT INTO mst_stage_coin VALUES(21, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(22, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(23, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(24, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(25, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(26, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(27, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(28, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(29, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(30, 30, 60, 90);
INSERT INTO mst_stage_coin VALUES(31, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(32, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(33, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(34, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(35, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(36, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(37, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(38, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(39, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(40, 35, 70, 105);
INSERT INTO mst_stage_coin VALUES(41, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(42, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(43, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(44, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(45, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(46, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(47, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(48, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(49, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(50, 40, 80, 120);
INSERT INTO mst_stage_coin VALUES(51, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(52, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(53, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(54, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(55, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(56, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(57, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(58, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(59, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(60, 45, 90, 135);
INSERT INTO mst_stage_coin VALUES(61, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(62, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(63, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(64, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(65, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(66, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(67, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(68, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(69, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(70, 50, 100, 150);
INSERT INTO mst_stage_coin VALUES(71, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(72, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(73, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(74, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(75, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(76, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(77, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(78, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(79, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(80, 55, 110, 165);
INSERT INTO mst_stage_coin VALUES(81, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(82, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(83, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(84, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(85, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(86, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(87, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(88, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(89, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(90, 60, 120, 180);
INSERT INTO mst_stage_coin VALUES(91, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(92, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(93, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(94, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(95, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(96, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(97, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(98, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(99, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(100, 65, 130, 195);
INSERT INTO mst_stage_coin VALUES(101, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(102, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(103, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(104, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(105, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(106, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(107, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(108, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(109, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(110, 70, 140, 210);
INSERT INTO mst_stage_coin VALUES(111, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(112, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(113, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(114, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(115, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(116, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(117, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(118, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(119, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(120, 75, 150, 225);
INSERT INTO mst_stage_coin VALUES(121, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(122, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(123, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(124, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(125, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(126, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(127, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(128, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(129, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(130, 80, 160, 240);
INSERT INTO mst_stage_coin VALUES(131, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(132, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(133, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(134, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(135, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(136, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(137, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(138, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(139, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(140, 85, 170, 255);
INSERT INTO mst_stage_coin VALUES(141, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(142, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(143, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(144, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(145, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(146, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(147, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(148, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(149, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(150, 90, 180, 270);
INSERT INTO mst_stage_coin VALUES(151, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(152, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(153, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(154, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(155, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(156, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(157, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(158, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(159, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(160, 95, 190, 285);
INSERT INTO mst_stage_coin VALUES(161, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(162, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(163, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(164, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(165, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(166, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(167, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(168, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(169, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(170, 100, 200, 300);
INSERT INTO mst_stage_coin VALUES(171, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(172, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(173, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(174, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(175, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(176, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(177, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(178, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(179, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(180, 105, 210, 315);
INSERT INTO mst_stage_coin VALUES(181, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(182, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(183, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(184, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(185, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(186, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(187, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(188, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(189, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(190, 110, 220, 330);
INSERT INTO mst_stage_coin VALUES(191, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(192, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(193, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(194, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(195, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(196, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(197, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(198, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(199, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(200, 115, 230, 345);
INSERT INTO mst_stage_coin VALUES(201, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(202, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(203, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(204, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(205, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(206, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(207, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(208, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(209, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(210, 120, 240, 360);
INSERT INTO mst_stage_coin VALUES(211, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(212, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(213, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(214, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(215, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(216, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(217, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(218, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(219, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(220, 125, 250, 375);
INSERT INTO mst_stage_coin VALUES(221, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(222, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(223, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(224, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(225, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(226, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(227, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(228, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(229, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(230, 130, 260, 390);
INSERT INTO mst_stage_coin VALUES(231, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(232, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(233, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(234, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(235, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(236, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(237, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(238, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(239, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(240, 135, 270, 405);
INSERT INTO mst_stage_coin VALUES(241, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(242, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(243, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(244, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(245, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(246, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(247, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(248, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(249, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(250, 140, 280, 420);
INSERT INTO mst_stage_coin VALUES(251, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(252, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(253, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(254, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(255, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(256, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(257, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(258, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(259, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(260, 145, 290, 435);
INSERT INTO mst_stage_coin VALUES(261, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(262, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(263, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(264, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(265, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(266, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(267, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(268, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(269, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(270, 150, 300, 450);
INSERT INTO mst_stage_coin VALUES(271, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(272, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(273, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(274, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(275, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(276, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(277, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(278, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(279, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(280, 155, 310, 465);
INSERT INTO mst_stage_coin VALUES(281, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(282, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(283, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(284, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(285, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(286, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(287, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(288, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(289, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(290, 160, 320, 480);
INSERT INTO mst_stage_coin VALUES(291, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(292, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(293, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(294, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(295, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(296, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(297, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(298, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(299, 165, 330, 495);
INSERT INTO mst_stage_coin VALUES(300, 165, 330, 495);

COMMIT;
